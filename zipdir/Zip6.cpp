#include "zipdir/Zip6.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip60(Text& city, Text& state, ZipValue zip) { Lookup(60, zip, u"IL", city, state); }

void LookupZip61(Text& city, Text& state, ZipValue zip) { Lookup(61, zip, u"IL", city, state); }

void LookupZip62(Text& city, Text& state, ZipValue zip) { Lookup(62, zip, u"IL", city, state); }

void LookupZip63(Text& city, Text& state, ZipValue zip) { Lookup(63, zip, u"MO", city, state); }

void LookupZip64(Text& city, Text& state, ZipValue zip) { Lookup(64, zip, u"MO", city, state); }

void LookupZip65(Text& city, Text& state, ZipValue zip) { Lookup(65, zip, u"MO", city, state); }

void LookupZip66(Text& city, Text& state, ZipValue zip) { Lookup(66, zip, u"KS", city, state); }

void LookupZip67(Text& city, Text& state, ZipValue zip) { Lookup(67, zip, u"KS", city, state); }

void LookupZip68(Text& city, Text& state, ZipValue zip) { Lookup(68, zip, u"NE", city, state); }

void LookupZip69(Text& city, Text& state, ZipValue zip) { Lookup(69, zip, u"NE", city, state); }

}  // namespace wendmoor
