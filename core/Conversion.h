// Between text and numbers, without regard to any locale.
#pragma once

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

// The decimal text of a 16-bit number, held in the object itself, so making one never allocates.
//
//   const DecimalText text(516);
//   TextView(text)  // u"516"
class DecimalText {
 public:
  explicit DecimalText(std::int16_t value);

  // The view lives as long as the object, so a temporary gives none.
  operator TextView() const& { return {digits_, size_}; }
  operator TextView() const&& = delete;

 private:
  static constexpr std::size_t kLongest = 6;  // "-32768"

  char16_t digits_[kLongest];
  std::size_t size_;
};

}  // namespace wendmoor
