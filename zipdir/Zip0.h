// Prefixes 00 to 09: Puerto Rico, the Virgin Islands, New England, New Jersey, a few codes of New
// York, and military mail (AE).
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip00(City& city, State& state, ZipValue zip, std::int16_t& area_code);
void LookupZip01(City& city, State& state, ZipValue zip, std::int16_t& area_code);
void LookupZip02(City& city, State& state, ZipValue zip);
void LookupZip03(City& city, State& state, ZipValue zip);
void LookupZip04(City& city, State& state, ZipValue zip);
void LookupZip05(City& city, State& state, ZipValue zip);
void LookupZip06(City& city, State& state, ZipValue zip);
void LookupZip07(City& city, State& state, ZipValue zip);
void LookupZip08(City& city, State& state, ZipValue zip);
void LookupZip09(City& city, State& state, ZipValue zip);

}  // namespace wendmoor
