// Prefixes 60 to 69: Illinois, Missouri, Kansas and Nebraska.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip60(City& city, State& state, ZipValue zip);
void LookupZip61(City& city, State& state, ZipValue zip);
void LookupZip62(City& city, State& state, ZipValue zip);
void LookupZip63(City& city, State& state, ZipValue zip);
void LookupZip64(City& city, State& state, ZipValue zip);
void LookupZip65(City& city, State& state, ZipValue zip);
void LookupZip66(City& city, State& state, ZipValue zip);
void LookupZip67(City& city, State& state, ZipValue zip);
void LookupZip68(City& city, State& state, ZipValue zip);
void LookupZip69(City& city, State& state, ZipValue zip);

}  // namespace wendmoor
