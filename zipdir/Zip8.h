// Prefixes 80 to 89: Colorado, Wyoming, Idaho, Utah, Arizona, New Mexico, Nevada and El Paso in
// Texas.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip80(City& city, State& state, ZipValue zip);
void LookupZip81(City& city, State& state, ZipValue zip);
void LookupZip82(City& city, State& state, ZipValue zip);
void LookupZip83(City& city, State& state, ZipValue zip);
void LookupZip84(City& city, State& state, ZipValue zip);
void LookupZip85(City& city, State& state, ZipValue zip);
void LookupZip86(City& city, State& state, ZipValue zip);
void LookupZip87(City& city, State& state, ZipValue zip);
void LookupZip88(City& city, State& state, ZipValue zip);
void LookupZip89(City& city, State& state, ZipValue zip);

}  // namespace wendmoor
