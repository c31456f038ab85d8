// Between text and numbers, without regard to any locale.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// What ToInteger throws for a text that is no number, and what it does with more than nine
// characters, which may be too large.
[[noreturn]] void ThrowTypeMismatch();
std::int32_t LongTextToInteger(TextView digits);

// The number that the four characters at `text` make when they are decimal digits, else it throws
// a type mismatch. It reads them at once, each character a 16-bit lane of one 64-bit number.
inline std::uint32_t FourDigits(const char16_t* text) {
  constexpr std::uint64_t kEach = 0x0001'0001'0001'0001;
  std::uint64_t lanes;
  std::memcpy(&lanes, text, sizeof lanes);
  // The first character in the lowest lane, on every processor that the control is built for.
  static_assert(std::endian::native == std::endian::little);

  // A digit leaves 0 to 9. Anything else leaves a lane above 0x7F, either at once or once 0x76
  // is added; a character below '0' borrows from the lane above, but is caught itself first.
  const std::uint64_t values = lanes - '0' * kEach;
  if (((values + 0x76 * kEach) | values) & (0xFF80 * kEach)) ThrowTypeMismatch();

  // Digit pairs, then the pair of pairs: 10 * d0 + d1 and 10 * d2 + d3, then 100 * both.
  const std::uint64_t pairs = (values * 10 + (values >> 16)) & 0x0000'00FF'0000'00FF;
  return static_cast<std::uint32_t>(pairs * 100 + (pairs >> 32)) & 0xFFFF;
}

// ToInteger of a text that is not empty and has been trimmed already, as LoadZipCode has it.
inline std::int32_t TrimmedTextToInteger(TextView digits) {
  // Up to nine digits stay below the 32-bit limit, so only a longer text needs any care.
  if (digits.size() > 9) return LongTextToInteger(digits);
  // Groups of four first, then one digit at a time: a five-digit code is a group and a digit.
  std::uint32_t value = 0;
  std::size_t next = 0;
  if (digits.size() >= 4) {
    value = FourDigits(digits.data());
    next = 4;
    if (digits.size() >= 8) {
      value = value * 10'000 + FourDigits(digits.data() + 4);
      next = 8;
    }
  }
  for (; next < digits.size(); ++next) {
    const auto digit = static_cast<std::uint16_t>(digits[next] - u'0');
    if (digit > 9) ThrowTypeMismatch();
    value = value * 10 + digit;
  }
  return static_cast<std::int32_t>(value);
}

// The decimal text of a 16-bit number, held in the object itself, so making one never allocates.
//
//   const DecimalText text(516);
//   TextView(text)  // u"516"
class DecimalText {
 public:
  // Writes the digits from the last one back. Most lookups have no area code, so a single digit
  // takes no division.
  explicit DecimalText(std::int16_t value) {
    auto magnitude = static_cast<std::uint16_t>(value < 0 ? -value : value);
    std::size_t first = kLongest;
    if (magnitude < 10) {
      digits_[--first] = static_cast<char16_t>(u'0' + magnitude);
    } else {
      for (; magnitude != 0; magnitude /= 10) {
        digits_[--first] = static_cast<char16_t>(u'0' + magnitude % 10);
      }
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
