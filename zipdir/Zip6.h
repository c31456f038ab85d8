// Prefixes 60 to 69: Illinois, Missouri, Kansas and Nebraska.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip60(Text& city, Text& state, ZipValue zip);
void LookupZip61(Text& city, Text& state, ZipValue zip);
void LookupZip62(Text& city, Text& state, ZipValue zip);
void LookupZip63(Text& city, Text& state, ZipValue zip);
void LookupZip64(Text& city, Text& state, ZipValue zip);
void LookupZip65(Text& city, Text& state, ZipValue zip);
void LookupZip66(Text& city, Text& state, ZipValue zip);
void LookupZip67(Text& city, Text& state, ZipValue zip);
void LookupZip68(Text& city, Text& state, ZipValue zip);
void LookupZip69(Text& city, Text& state, ZipValue zip);

}  // namespace wendmoor
