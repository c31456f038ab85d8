#include "core/Conversion.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

namespace wendmoor {

std::int32_t ToInteger(TextView text) {
  const TextView digits = TrimBlanks(text);
  if (digits.empty()) ThrowTypeMismatch();
  return TrimmedTextToInteger(digits);
}

void ThrowTypeMismatch() { throw ConversionError(ConversionError::Kind::kTypeMismatch); }

std::int32_t LongTextToInteger(TextView digits) {
  constexpr std::int64_t kTooLarge = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;

  // Saturate and read on: a text that is no number is a mismatch however long it is.
  std::int64_t value = 0;
  for (const char16_t c : digits) {
    if (!IsDigit(c)) ThrowTypeMismatch();
    value = std::min(value * 10 + (c - u'0'), kTooLarge);
  }
  if (value == kTooLarge) throw ConversionError(ConversionError::Kind::kOverflow);
  return static_cast<std::int32_t>(value);
}

DecimalText::DecimalText(std::int16_t value) {
  char digits[kLongest];
  char* const end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  size_ = static_cast<std::size_t>(std::copy(std::begin(digits), end, digits_) - digits_);
}

}  // namespace wendmoor
