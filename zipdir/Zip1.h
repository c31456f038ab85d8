// Prefixes 10 to 19: New York, Pennsylvania and Delaware.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip10(Text& city, Text& state, ZipValue zip);
void LookupZip11(Text& city, Text& state, ZipValue zip);
void LookupZip12(Text& city, Text& state, ZipValue zip);
void LookupZip13(Text& city, Text& state, ZipValue zip);
void LookupZip14(Text& city, Text& state, ZipValue zip);
void LookupZip15(Text& city, Text& state, ZipValue zip);
void LookupZip16(Text& city, Text& state, ZipValue zip);
void LookupZip17(Text& city, Text& state, ZipValue zip);
void LookupZip18(Text& city, Text& state, ZipValue zip);
void LookupZip19(Text& city, Text& state, ZipValue zip);

}  // namespace wendmoor
