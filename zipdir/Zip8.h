// Prefixes 80 to 89: Colorado, Wyoming, Idaho, Utah, Arizona, New Mexico, Nevada and El Paso in
// Texas.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip80(Text& city, Text& state, ZipValue zip);
void LookupZip81(Text& city, Text& state, ZipValue zip);
void LookupZip82(Text& city, Text& state, ZipValue zip);
void LookupZip83(Text& city, Text& state, ZipValue zip);
void LookupZip84(Text& city, Text& state, ZipValue zip);
void LookupZip85(Text& city, Text& state, ZipValue zip);
void LookupZip86(Text& city, Text& state, ZipValue zip);
void LookupZip87(Text& city, Text& state, ZipValue zip);
void LookupZip88(Text& city, Text& state, ZipValue zip);
void LookupZip89(Text& city, Text& state, ZipValue zip);

}  // namespace wendmoor
