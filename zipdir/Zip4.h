// Prefixes 40 to 49: Kentucky, Ohio, Indiana and Michigan.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip40(City& city, State& state, ZipValue zip);
void LookupZip41(City& city, State& state, ZipValue zip);
void LookupZip42(City& city, State& state, ZipValue zip);
void LookupZip43(City& city, State& state, ZipValue zip);
void LookupZip44(City& city, State& state, ZipValue zip);
void LookupZip45(City& city, State& state, ZipValue zip);
void LookupZip46(City& city, State& state, ZipValue zip);
void LookupZip47(City& city, State& state, ZipValue zip);
void LookupZip48(City& city, State& state, ZipValue zip);
void LookupZip49(City& city, State& state, ZipValue zip);

}  // namespace wendmoor
