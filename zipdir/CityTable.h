// cities.csv as constant tables, which compile_cities.py defines during the build. They hold no
// pointers, so the loader has nothing to relocate or to initialise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace wendmoor {

// The name of each code from 0 to 99999, as its index in kCityNameStarts; 0, the empty name, when
// the code is not listed.
extern const std::uint16_t kCityOfCode[100'000];

// Where each distinct name begins in kCityNames, and after the last one where it ends; so name n
// runs up to where name n + 1 begins. Name 0 is empty.
extern const std::uint32_t kCityNameStarts[];

// The names one after another, each once, in ASCII: half the size of UTF-16. Some bytes follow
// the last, so that a reader may take kCityNameTail bytes from anywhere within a name.
extern const char kCityNames[];
inline constexpr std::size_t kCityNameTail = 16;

// The city of a code from 0 to 99999; empty when the code is not listed.
inline std::string_view FindCity(unsigned code) {
  const unsigned name = kCityOfCode[code];
  const std::uint32_t start = kCityNameStarts[name];
  return {&kCityNames[start], kCityNameStarts[name + 1] - start};
}

}  // namespace wendmoor
