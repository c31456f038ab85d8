// What all prefix procedures do alike. Each adds only its prefix and its rules. The work is inline,
// so that an optimised build can make each procedure the whole of its part of a lookup, with its
// constants in place.
#pragma once

#include <cstdint>
#include <span>

#include "core/PrefixProcedure.h"
#include "zipdir/CityTable.h"

namespace wendmoor {

// Gives `result` to the suffix values from `first` to `last`, both included. In a list of items
// the first that matches counts.
template <class Result>
struct Item {
  int first;
  int last;
  Result result;
};
using StateItem = Item<State>;
using AreaCodeItem = Item<std::int16_t>;

template <class Result>
Result FirstMatch(std::span<const Item<Result>> items, int suffix) {
  for (const Item<Result>& item : items) {
    if (suffix >= item.first && suffix <= item.last) return item.result;
  }
  return {};
}

// Gives the city that `prefix` has for the suffix of `zip`, then its state: `state_code`, or the
// one that `states` choose. Both are empty when the prefix has no such city. The area code is 0.
inline void Lookup(int prefix, Zip zip, const State& state_code, Listing& listing) {
  listing.city = FindCity(prefix * 1000 + zip.suffix());
  listing.state = state_code;
  if (listing.city.empty()) listing.state.clear();
  listing.area_code = 0;
}
inline void Lookup(int prefix, Zip zip, std::span<const StateItem> states, Listing& listing) {
  Lookup(prefix, zip, FirstMatch(states, zip.suffix()), listing);
}

// The area code for the city that Lookup has just listed; 0 without a city or a matching item.
inline std::int16_t AreaCodeOf(const Listing& listing, Zip zip,
                               std::span<const AreaCodeItem> area_codes) {
  return listing.city.empty() ? std::int16_t{0} : FirstMatch(area_codes, zip.suffix());
}

}  // namespace wendmoor
