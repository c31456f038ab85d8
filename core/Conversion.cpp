#include "core/Conversion.h"

#include <algorithm>
#include <limits>

namespace wendmoor {
namespace {

// More than nine digits may be too large.
std::int32_t LongTextToInteger(TextView digits) {
  constexpr std::int64_t kTooLarge = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;

  // Saturate and read on: a text that is no number is a mismatch however long it is.
  std::int64_t value = 0;
  for (const char16_t c : digits) {
    value = std::min<std::int64_t>(value * 10 + DigitValue(c), kTooLarge);
  }
  if (value == kTooLarge) throw ConversionError(ConversionError::Kind::kOverflow);
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::int32_t ToInteger(TextView text) {
  const TextView digits = TrimBlanks(text);
  if (digits.empty()) ThrowTypeMismatch();
  return TrimmedTextToInteger(digits);
}

std::int32_t TrimmedTextToInteger(TextView digits) {
  // Up to nine digits stay below the 32-bit limit, so only a longer text needs any care.
  if (digits.size() > 9) return LongTextToInteger(digits);
  std::uint32_t value = 0;
  for (const char16_t c : digits) value = value * 10 + DigitValue(c);
  return static_cast<std::int32_t>(value);
}

void ThrowTypeMismatch() { throw ConversionError(ConversionError::Kind::kTypeMismatch); }

}  // namespace wendmoor
