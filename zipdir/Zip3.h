// Prefixes 30 to 39: Georgia, Florida, Alabama, Tennessee, Mississippi and military mail (AA).
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip30(Text& city, Text& state, ZipValue zip);
void LookupZip31(Text& city, Text& state, ZipValue zip);
void LookupZip32(Text& city, Text& state, ZipValue zip);
void LookupZip33(Text& city, Text& state, ZipValue zip);
void LookupZip34(Text& city, Text& state, ZipValue zip);
void LookupZip35(Text& city, Text& state, ZipValue zip);
void LookupZip36(Text& city, Text& state, ZipValue zip);
void LookupZip37(Text& city, Text& state, ZipValue zip);
void LookupZip38(Text& city, Text& state, ZipValue zip);
void LookupZip39(Text& city, Text& state, ZipValue zip);

}  // namespace wendmoor
