// Prefixes 30 to 39: Georgia, Florida, Alabama, Tennessee, Mississippi and military mail (AA).
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip30(City& city, State& state, ZipValue zip);
void LookupZip31(City& city, State& state, ZipValue zip);
void LookupZip32(City& city, State& state, ZipValue zip);
void LookupZip33(City& city, State& state, ZipValue zip);
void LookupZip34(City& city, State& state, ZipValue zip);
void LookupZip35(City& city, State& state, ZipValue zip);
void LookupZip36(City& city, State& state, ZipValue zip);
void LookupZip37(City& city, State& state, ZipValue zip);
void LookupZip38(City& city, State& state, ZipValue zip);
void LookupZip39(City& city, State& state, ZipValue zip);

}  // namespace wendmoor
