// Prefixes 90 to 99: California, the Pacific islands, military mail (AP), Oregon, Washington and
// Alaska.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip90(Text& city, Text& state, ZipValue zip);
void LookupZip91(Text& city, Text& state, ZipValue zip);
void LookupZip92(Text& city, Text& state, ZipValue zip);
void LookupZip93(Text& city, Text& state, ZipValue zip);
void LookupZip94(Text& city, Text& state, ZipValue zip);
void LookupZip95(Text& city, Text& state, ZipValue zip);
void LookupZip96(Text& city, Text& state, ZipValue zip);
void LookupZip97(Text& city, Text& state, ZipValue zip);
void LookupZip98(Text& city, Text& state, ZipValue zip);
void LookupZip99(Text& city, Text& state, ZipValue zip);

}  // namespace wendmoor
