// Prefixes 50 to 59: Iowa, Wisconsin, Minnesota, the Dakotas and Montana.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip50(Text& city, Text& state, ZipValue zip);
void LookupZip51(Text& city, Text& state, ZipValue zip);
void LookupZip52(Text& city, Text& state, ZipValue zip);
void LookupZip53(Text& city, Text& state, ZipValue zip);
void LookupZip54(Text& city, Text& state, ZipValue zip);
void LookupZip55(Text& city, Text& state, ZipValue zip);
void LookupZip56(Text& city, Text& state, ZipValue zip);
void LookupZip57(Text& city, Text& state, ZipValue zip);
void LookupZip58(Text& city, Text& state, ZipValue zip);
void LookupZip59(Text& city, Text& state, ZipValue zip);

}  // namespace wendmoor
