#include "zipdir/Zip5.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip50(Text& city, Text& state, ZipValue zip) { Lookup(50, zip, u"IA", city, state); }

void LookupZip51(Text& city, Text& state, ZipValue zip) { Lookup(51, zip, u"IA", city, state); }

void LookupZip52(Text& city, Text& state, ZipValue zip) { Lookup(52, zip, u"IA", city, state); }

void LookupZip53(Text& city, Text& state, ZipValue zip) { Lookup(53, zip, u"WI", city, state); }

void LookupZip54(Text& city, Text& state, ZipValue zip) { Lookup(54, zip, u"WI", city, state); }

void LookupZip55(Text& city, Text& state, ZipValue zip) { Lookup(55, zip, u"MN", city, state); }

void LookupZip56(Text& city, Text& state, ZipValue zip) { Lookup(56, zip, u"MN", city, state); }

void LookupZip57(Text& city, Text& state, ZipValue zip) { Lookup(57, zip, u"SD", city, state); }

void LookupZip58(Text& city, Text& state, ZipValue zip) { Lookup(58, zip, u"ND", city, state); }

void LookupZip59(Text& city, Text& state, ZipValue zip) { Lookup(59, zip, u"MT", city, state); }

}  // namespace wendmoor
