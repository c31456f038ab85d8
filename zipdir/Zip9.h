// Prefixes 90 to 99: California, the Pacific islands, military mail (AP), Oregon, Washington and
// Alaska.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip90(City& city, State& state, ZipValue zip);
void LookupZip91(City& city, State& state, ZipValue zip);
void LookupZip92(City& city, State& state, ZipValue zip);
void LookupZip93(City& city, State& state, ZipValue zip);
void LookupZip94(City& city, State& state, ZipValue zip);
void LookupZip95(City& city, State& state, ZipValue zip);
void LookupZip96(City& city, State& state, ZipValue zip);
void LookupZip97(City& city, State& state, ZipValue zip);
void LookupZip98(City& city, State& state, ZipValue zip);
void LookupZip99(City& city, State& state, ZipValue zip);

}  // namespace wendmoor
