// Prefixes 20 to 29: the District of Columbia, Maryland, the Virginias and the Carolinas.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip20(City& city, State& state, ZipValue zip);
void LookupZip21(City& city, State& state, ZipValue zip);
void LookupZip22(City& city, State& state, ZipValue zip);
void LookupZip23(City& city, State& state, ZipValue zip);
void LookupZip24(City& city, State& state, ZipValue zip);
void LookupZip25(City& city, State& state, ZipValue zip);
void LookupZip26(City& city, State& state, ZipValue zip);
void LookupZip27(City& city, State& state, ZipValue zip);
void LookupZip28(City& city, State& state, ZipValue zip);
void LookupZip29(City& city, State& state, ZipValue zip);

}  // namespace wendmoor
