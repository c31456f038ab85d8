// cities.csv as constant tables, which compile_cities.py defines during the build. They hold no
// pointers, so the loader has nothing to relocate or to initialise.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace wendmoor {

// Which of 32 consecutive codes are listed, and how many listed codes come before them.
struct CodeBlock {
  static constexpr unsigned kSize = 32;

  std::uint32_t listed;
  std::uint32_t rows_before;
};

// Where the name of one listed code stands in kCityNames.
struct CityRow {
  std::uint32_t offset : 24;
  std::uint32_t length : 8;
};

extern const CodeBlock kCodeBlocks[100'000 / CodeBlock::kSize];
extern const CityRow kCityRows[];
extern const char kCityNames[];  // Each distinct name once, in ASCII: half the size of UTF-16.

// The city of a code from 0 to 99999; empty when the code is not listed.
inline std::string_view FindCity(unsigned code) {
  const CodeBlock& block = kCodeBlocks[code / CodeBlock::kSize];
  const std::uint32_t bit = 1U << (code % CodeBlock::kSize);
  if (!(block.listed & bit)) return {};
  const CityRow row = kCityRows[block.rows_before + std::popcount(block.listed & (bit - 1))];
  return {&kCityNames[row.offset], row.length};
}

}  // namespace wendmoor
