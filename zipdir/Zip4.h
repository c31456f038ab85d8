// Prefixes 40 to 49: Kentucky, Ohio, Indiana and Michigan.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip40(Text& city, Text& state, ZipValue zip);
void LookupZip41(Text& city, Text& state, ZipValue zip);
void LookupZip42(Text& city, Text& state, ZipValue zip);
void LookupZip43(Text& city, Text& state, ZipValue zip);
void LookupZip44(Text& city, Text& state, ZipValue zip);
void LookupZip45(Text& city, Text& state, ZipValue zip);
void LookupZip46(Text& city, Text& state, ZipValue zip);
void LookupZip47(Text& city, Text& state, ZipValue zip);
void LookupZip48(Text& city, Text& state, ZipValue zip);
void LookupZip49(Text& city, Text& state, ZipValue zip);

}  // namespace wendmoor
