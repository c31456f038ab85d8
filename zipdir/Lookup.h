// What all prefix procedures do alike. Each adds only its prefix and its rules. The work is inline,
// so that an optimised build can make each procedure the whole of a lookup after the dispatch,
// with its constants in place.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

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

// The last three digits of `zip`. A value with fewer has no suffix to match a key ("5" is not
// "005"), and gives 0, which is never a key.
inline int SuffixValue(ZipValue zip) {
  // Unsigned, since the smallest value has no positive counterpart.
  const unsigned magnitude = zip < 0 ? 0U - static_cast<unsigned>(zip) : static_cast<unsigned>(zip);
  return magnitude < 100 ? 0 : static_cast<int>(magnitude % 1000);
}

template <class Result>
Result FirstMatch(std::span<const Item<Result>> items, int suffix) {
  for (const Item<Result>& item : items) {
    if (suffix >= item.first && suffix <= item.last) return item.result;
  }
  return {};
}

// Widens the name into the city's room a block of characters at a time. The table lets it read
// a block past the name, and the room holds whole blocks, so no character needs a step of its own,
// and a compiler may widen a block at once where the processor has the instructions for it.
inline void Store(std::string_view name, City& city) {
  static_assert(City::capacity() % kCityNameTail == 0);
  city.Overwrite(name.size(), [name](char16_t* room) {
    // Even the empty name has a block to read, and nearly every name fits in the first one.
    std::size_t start = 0;
    do {
      // A copy of its own, which the compiler knows that the room cannot overlap.
      unsigned char block[kCityNameTail];
      std::memcpy(block, name.data() + start, sizeof block);
      for (std::size_t i = 0; i < kCityNameTail; ++i) room[start + i] = block[i];
      start += kCityNameTail;
    } while (start < name.size());
  });
}

// Stores the city that `prefix` lists for the suffix of `zip`, then its state: `state_code`, or the
// one that `states` choose. Both are empty when no city is listed.
inline void Lookup(int prefix, ZipValue zip, State state_code, City& city, State& state) {
  Store(FindCity(prefix * 1000 + SuffixValue(zip)), city);
  if (city.empty()) {
    state.clear();
  } else {
    state = state_code;
  }
}
inline void Lookup(int prefix, ZipValue zip, std::span<const StateItem> states, City& city,
                   State& state) {
  Lookup(prefix, zip, FirstMatch(states, SuffixValue(zip)), city, state);
}

// The area code for the city that Lookup has just stored; 0 without a city or a matching item.
inline std::int16_t AreaCodeOf(const City& city, ZipValue zip,
                               std::span<const AreaCodeItem> area_codes) {
  return city.empty() ? std::int16_t{0} : FirstMatch(area_codes, SuffixValue(zip));
}

}  // namespace wendmoor
