// Prefixes 00 to 09: Puerto Rico, the Virgin Islands, New England, New Jersey, a few codes of New
// York, and military mail (AE).
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip00(Text& city, Text& state, ZipValue zip, std::int16_t& area_code);
void LookupZip01(Text& city, Text& state, ZipValue zip, std::int16_t& area_code);
void LookupZip02(Text& city, Text& state, ZipValue zip);
void LookupZip03(Text& city, Text& state, ZipValue zip);
void LookupZip04(Text& city, Text& state, ZipValue zip);
void LookupZip05(Text& city, Text& state, ZipValue zip);
void LookupZip06(Text& city, Text& state, ZipValue zip);
void LookupZip07(Text& city, Text& state, ZipValue zip);
void LookupZip08(Text& city, Text& state, ZipValue zip);
void LookupZip09(Text& city, Text& state, ZipValue zip);

}  // namespace wendmoor
