// The contract between LoadZipCode and the directory's hundred prefix procedures.
//
// A prefix procedure answers the codes of one two-digit prefix. It finds the city by the suffix
// (the last three digits) of the code and gives the code's listing: the city's name as the
// directory holds it, the state code and the area code. A suffix that it does not list gives the
// empty name, the empty state and area code 0. Every code is valid, and nothing is kept between
// calls. Turning the name into the text that a host reads is alike for every prefix, so the
// caller does it, once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Text.h"

namespace wendmoor {

// A ZIP code as a number: "00501" is 501.
using ZipValue = std::int32_t;

// A code as a procedure takes it: the number, and the suffix that chooses the city.
class Zip {
 public:
  // A value with fewer than three digits has no suffix to match a key ("5" is not "005"), and
  // gets 0, which is never a key.
  constexpr explicit Zip(ZipValue value) : value_(value) {
    // Unsigned, since the smallest value has no positive counterpart.
    const unsigned magnitude =
        value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    suffix_ = magnitude < 100 ? 0 : static_cast<int>(magnitude % 1000);
  }

  // The code of five digits, given as the number of the first two and that of the last three,
  // which is the suffix without a division.
  static constexpr Zip FiveDigits(unsigned prefix, unsigned last_three) {
    const auto value = static_cast<ZipValue>(prefix * 1000 + last_three);
    return {value, value < 100 ? 0 : static_cast<int>(last_three)};
  }

  constexpr ZipValue value() const { return value_; }
  constexpr int suffix() const { return suffix_; }

 private:
  constexpr Zip(ZipValue value, int suffix) : value_(value), suffix_(suffix) {}

  ZipValue value_;
  int suffix_;
};

// The name of a city as a host reads it, which the build keeps within 32 characters, and the
// two-letter code of a state.
using City = FixedText<32>;
using State = FixedText<2>;

// What the directory lists for a code.
struct Listing {
  // One byte a character, in ASCII, at most City::capacity() of them; empty when the code is not
  // listed. The directory keeps kCityNameReach bytes readable from the start of every name and
  // from anywhere within it, past its end too, so that a reader may take a name in fixed blocks.
  std::string_view city;
  State state;                 // Empty when city is.
  std::int16_t area_code = 0;  // 0 where the directory has none.
};
inline constexpr std::size_t kCityNameReach = 16;

using PrefixProcedure = void(Zip zip, Listing& listing);

// The procedure of each prefix from "00" to "99". The directory defines it.
extern const std::array<PrefixProcedure*, 100> kPrefixTable;

}  // namespace wendmoor
