// cities.csv as constant tables, which compile_cities.py defines during the build. They hold no
// pointers, so the loader has nothing to relocate or to initialise.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/PrefixProcedure.h"
#include "zipdir/CityTableLimits.h"

namespace wendmoor {

// Where the name of each code from 0 to 99999 stands in kCityNames: three bytes a code, the lowest
// first, of which the low 18 bits are where the name starts and the next 6 its length. A code that
// is not listed has the empty name. A byte more follows, so that every row can be read as four.
// One row, and not an index into a table of starts, leaves a lookup one read from memory fewer.
extern const std::uint8_t kCityRows[3 * 100'000 + 1];

// The names one after another, each once, in ASCII: half the size of UTF-16. Some bytes follow
// the last, so that a reader may take kCityNameTail bytes from anywhere within a name.
extern const char kCityNames[];

// The limits that the generator kept, held to those that a listing promises.
static_assert(kLongestCityName <= City::capacity(), "a name would overflow the room of a city");
static_assert(kCityNameTail >= kCityNameReach, "a reader would read past the names");

// The city of a code from 0 to 99999; empty when the code is not listed.
inline std::string_view FindCity(unsigned code) {
  static_assert(std::endian::native == std::endian::little);  // The lowest byte first.
  std::uint32_t row;
  std::memcpy(&row, &kCityRows[static_cast<std::size_t>(3 * code)], sizeof row);
  return {&kCityNames[row & 0x3'FFFF], (row >> 18) & 0x3F};
}

}  // namespace wendmoor
