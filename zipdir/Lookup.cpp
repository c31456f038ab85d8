#include "zipdir/Lookup.h"

#include <cstdlib>
#include <string_view>

#include "zipdir/CityTable.h"

namespace wendmoor {
namespace {

// The last three digits of `zip`. A value with fewer has no suffix to match a key ("5" is not
// "005"), and gives 0, which is never a key.
int SuffixValue(ZipValue zip) { return zip > -100 && zip < 100 ? 0 : std::abs(zip % 1000); }

template <class Result>
Result FirstMatch(std::span<const Item<Result>> items, int suffix) {
  for (const Item<Result>& item : items) {
    if (suffix >= item.first && suffix <= item.last) return item.result;
  }
  return {};
}

// Widens into the room that `text` already has: clear() keeps it, and push_back() grows it only
// past the longest text so far. assign() would widen through a temporary, and resize() would first
// fill what it adds, after a branch on the old length that a processor cannot predict.
template <class Char>
void Store(std::basic_string_view<Char> value, Text& text) {
  text.clear();
  for (const Char c : value) text.push_back(c);
}

}  // namespace

void Lookup(int prefix, ZipValue zip, TextView state_code, Text& city, Text& state) {
  Store(FindCity(prefix * 1000 + SuffixValue(zip)), city);
  Store(city.empty() ? TextView() : state_code, state);
}

void Lookup(int prefix, ZipValue zip, std::span<const StateItem> states, Text& city, Text& state) {
  Lookup(prefix, zip, FirstMatch(states, SuffixValue(zip)), city, state);
}

std::int16_t AreaCodeOf(const Text& city, ZipValue zip, std::span<const AreaCodeItem> area_codes) {
  return city.empty() ? std::int16_t{0} : FirstMatch(area_codes, SuffixValue(zip));
}

}  // namespace wendmoor
