// Prefixes 70 to 79: Louisiana, Arkansas, Oklahoma and Texas.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip70(City& city, State& state, ZipValue zip);
void LookupZip71(City& city, State& state, ZipValue zip);
void LookupZip72(City& city, State& state, ZipValue zip);
void LookupZip73(City& city, State& state, ZipValue zip);
void LookupZip74(City& city, State& state, ZipValue zip);
void LookupZip75(City& city, State& state, ZipValue zip);
void LookupZip76(City& city, State& state, ZipValue zip);
void LookupZip77(City& city, State& state, ZipValue zip);
void LookupZip78(City& city, State& state, ZipValue zip);
void LookupZip79(City& city, State& state, ZipValue zip);

}  // namespace wendmoor
