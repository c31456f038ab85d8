#include "zipdir/Zip4.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip40(Text& city, Text& state, ZipValue zip) { Lookup(40, zip, u"KY", city, state); }

void LookupZip41(Text& city, Text& state, ZipValue zip) { Lookup(41, zip, u"KY", city, state); }

void LookupZip42(Text& city, Text& state, ZipValue zip) { Lookup(42, zip, u"KY", city, state); }

void LookupZip43(Text& city, Text& state, ZipValue zip) { Lookup(43, zip, u"OH", city, state); }

void LookupZip44(Text& city, Text& state, ZipValue zip) { Lookup(44, zip, u"OH", city, state); }

void LookupZip45(Text& city, Text& state, ZipValue zip) { Lookup(45, zip, u"OH", city, state); }

void LookupZip46(Text& city, Text& state, ZipValue zip) { Lookup(46, zip, u"IN", city, state); }

void LookupZip47(Text& city, Text& state, ZipValue zip) { Lookup(47, zip, u"IN", city, state); }

void LookupZip48(Text& city, Text& state, ZipValue zip) { Lookup(48, zip, u"MI", city, state); }

void LookupZip49(Text& city, Text& state, ZipValue zip) { Lookup(49, zip, u"MI", city, state); }

}  // namespace wendmoor
