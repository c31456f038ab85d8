// Prefixes 70 to 79: Louisiana, Arkansas, Oklahoma and Texas.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip70(Text& city, Text& state, ZipValue zip);
void LookupZip71(Text& city, Text& state, ZipValue zip);
void LookupZip72(Text& city, Text& state, ZipValue zip);
void LookupZip73(Text& city, Text& state, ZipValue zip);
void LookupZip74(Text& city, Text& state, ZipValue zip);
void LookupZip75(Text& city, Text& state, ZipValue zip);
void LookupZip76(Text& city, Text& state, ZipValue zip);
void LookupZip77(Text& city, Text& state, ZipValue zip);
void LookupZip78(Text& city, Text& state, ZipValue zip);
void LookupZip79(Text& city, Text& state, ZipValue zip);

}  // namespace wendmoor
