// What all prefix procedures do alike. Each adds only its prefix and its rules.
#pragma once

#include <cstdint>
#include <span>

#include "core/PrefixProcedure.h"

namespace wendmoor {

// Gives `result` to the suffix values from `first` to `last`, both included. In a list of items
// the first that matches counts.
template <class Result>
struct Item {
  int first;
  int last;
  Result result;
};
using StateItem = Item<TextView>;
using AreaCodeItem = Item<std::int16_t>;

// Stores the city that `prefix` lists for the suffix of `zip`, then its state: `state_code`, or the
// one that `states` choose. Both are empty when no city is listed.
void Lookup(int prefix, ZipValue zip, TextView state_code, Text& city, Text& state);
void Lookup(int prefix, ZipValue zip, std::span<const StateItem> states, Text& city, Text& state);

// The area code for the city that Lookup has just stored; 0 without a city or a matching item.
std::int16_t AreaCodeOf(const Text& city, ZipValue zip, std::span<const AreaCodeItem> area_codes);

}  // namespace wendmoor
