// Prefixes 20 to 29: the District of Columbia, Maryland, the Virginias and the Carolinas.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip20(Text& city, Text& state, ZipValue zip);
void LookupZip21(Text& city, Text& state, ZipValue zip);
void LookupZip22(Text& city, Text& state, ZipValue zip);
void LookupZip23(Text& city, Text& state, ZipValue zip);
void LookupZip24(Text& city, Text& state, ZipValue zip);
void LookupZip25(Text& city, Text& state, ZipValue zip);
void LookupZip26(Text& city, Text& state, ZipValue zip);
void LookupZip27(Text& city, Text& state, ZipValue zip);
void LookupZip28(Text& city, Text& state, ZipValue zip);
void LookupZip29(Text& city, Text& state, ZipValue zip);

}  // namespace wendmoor
