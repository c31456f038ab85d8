// Lookups in narrow text, which reads better in tables and in failure messages.
#pragma once

#include <string>
#include <string_view>

#include "core/ZipLookup.h"

namespace wendmoor::test {

inline Text Wide(std::string_view text) { return {text.begin(), text.end()}; }

// Anything outside ASCII becomes '?', so that it cannot pass for a letter.
inline std::string Narrow(TextView text) {
  std::string narrow;
  for (const char16_t c : text) narrow += c < 0x80 ? static_cast<char>(c) : '?';
  return narrow;
}

// All that a host can read, as "city|state|area code".
inline std::string Answer(const ZipLookup& lookup) {
  const DecimalText area_code = lookup.AreaCode();
  return Narrow(lookup.City()) + '|' + Narrow(lookup.State()) + '|' + Narrow(area_code);
}

inline ZipLookup AbbreviatingLookup() {
  ZipLookup lookup;
  lookup.RestoreStateAbbreviated(kTrue);
  return lookup;
}

}  // namespace wendmoor::test
