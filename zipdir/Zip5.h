// Prefixes 50 to 59: Iowa, Wisconsin, Minnesota, the Dakotas and Montana.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip50(City& city, State& state, ZipValue zip);
void LookupZip51(City& city, State& state, ZipValue zip);
void LookupZip52(City& city, State& state, ZipValue zip);
void LookupZip53(City& city, State& state, ZipValue zip);
void LookupZip54(City& city, State& state, ZipValue zip);
void LookupZip55(City& city, State& state, ZipValue zip);
void LookupZip56(City& city, State& state, ZipValue zip);
void LookupZip57(City& city, State& state, ZipValue zip);
void LookupZip58(City& city, State& state, ZipValue zip);
void LookupZip59(City& city, State& state, ZipValue zip);

}  // namespace wendmoor
