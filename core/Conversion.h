// Between text and numbers, without regard to any locale.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "core/Text.h"

namespace wendmoor {

// Why a text could not be read as a number. what() is the description that a host shows.
class ConversionError : public std::exception {
 public:
  enum class Kind { kTypeMismatch, kOverflow };

  explicit ConversionError(Kind kind) : kind_(kind) {}

  Kind kind() const { return kind_; }
  const char* what() const noexcept override {
    return kind_ == Kind::kOverflow ? "Overflow" : "Type mismatch";
  }

 private:
  Kind kind_;
};

constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Drops leading and trailing spaces, and no other character.
constexpr TextView TrimBlanks(TextView text) {
  while (text.starts_with(u' ')) text.remove_prefix(1);
  while (text.ends_with(u' ')) text.remove_suffix(1);
  return text;
}

// Reads blanks, decimal digits, blanks, or throws ConversionError.
//
//   ToInteger(u" 00501 ")     // 501
//   ToInteger(u"10021-1234")  // type mismatch
//   ToInteger(u"2147483648")  // overflow
std::int32_t ToInteger(TextView text);

// ToInteger of a text that is not empty and has been trimmed already, as LoadZipCode has it.
std::int32_t TrimmedTextToInteger(TextView digits);

// What ToInteger throws for a text that is no number.
[[noreturn]] void ThrowTypeMismatch();

// The value of a decimal digit, else it throws a type mismatch.
inline std::uint32_t DigitValue(char16_t c) {
  // Unsigned, so that a character below '0' wraps above 9 and one test catches both sides.
  const std::uint32_t digit = static_cast<std::uint32_t>(c) - u'0';
  if (digit > 9) ThrowTypeMismatch();
  return digit;
}

// The number that the kCount decimal digits at `text` make, else it throws a type mismatch:
// ReadDigits<3>(u"021") is 21. A digit at a time: reading several characters at once takes more
// in 32-bit arithmetic. Every digit is tested before any is added in, which leaves the compiler
// two address computations for each step of ten.
template <std::size_t kCount>
std::uint32_t ReadDigits(const char16_t* text) {
  static_assert(kCount <= 9, "more digits may not fit in 32 bits");
  std::array<std::uint32_t, kCount> digits;
#pragma GCC unroll 9
  for (std::size_t i = 0; i < kCount; ++i) digits[i] = DigitValue(text[i]);
  std::uint32_t value = 0;
#pragma GCC unroll 9
  for (const std::uint32_t digit : digits) value = value * 10 + digit;
  return value;
}

// The decimal text of a 16-bit number, held in the object itself, so making one never allocates.
//
//   const DecimalText text(516);
//   TextView(text)  // u"516"
class DecimalText {
 public:
  // Writes the digits from the last one back. Most lookups have no area code, so a single digit
  // of a value that is not negative takes a way of its own, with neither a division nor a sign.
  explicit DecimalText(std::int16_t value) {
    if (value >= 0 && value < 10) {
      digits_[kLongest - 1] = static_cast<char16_t>(u'0' + value);
      first_ = kLongest - 1;
      return;
    }
    auto magnitude = static_cast<std::uint16_t>(value < 0 ? -value : value);
    std::size_t first = kLongest;
    for (; magnitude != 0; magnitude /= 10) {
      digits_[--first] = static_cast<char16_t>(u'0' + magnitude % 10);
    }
    if (value < 0) digits_[--first] = u'-';
    first_ = first;
  }

  // The view lives as long as the object, so a temporary gives none.
  operator TextView() const& { return {digits_ + first_, kLongest - first_}; }
  operator TextView() const&& = delete;

 private:
  static constexpr std::size_t kLongest = 6;  // "-32768"

  char16_t digits_[kLongest];
  std::size_t first_;
};

}  // namespace wendmoor
