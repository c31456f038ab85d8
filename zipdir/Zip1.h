// Prefixes 10 to 19: New York, Pennsylvania and Delaware.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip10(City& city, State& state, ZipValue zip);
void LookupZip11(City& city, State& state, ZipValue zip);
void LookupZip12(City& city, State& state, ZipValue zip);
void LookupZip13(City& city, State& state, ZipValue zip);
void LookupZip14(City& city, State& state, ZipValue zip);
void LookupZip15(City& city, State& state, ZipValue zip);
void LookupZip16(City& city, State& state, ZipValue zip);
void LookupZip17(City& city, State& state, ZipValue zip);
void LookupZip18(City& city, State& state, ZipValue zip);
void LookupZip19(City& city, State& state, ZipValue zip);

}  // namespace wendmoor
