#include "zipdir/Zip6.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip60(City& city, State& state, ZipValue zip) { Lookup(60, zip, u"IL", city, state); }

void LookupZip61(City& city, State& state, ZipValue zip) { Lookup(61, zip, u"IL", city, state); }

void LookupZip62(City& city, State& state, ZipValue zip) { Lookup(62, zip, u"IL", city, state); }

void LookupZip63(City& city, State& state, ZipValue zip) { Lookup(63, zip, u"MO", city, state); }

void LookupZip64(City& city, State& state, ZipValue zip) { Lookup(64, zip, u"MO", city, state); }

void LookupZip65(City& city, State& state, ZipValue zip) { Lookup(65, zip, u"MO", city, state); }

void LookupZip66(City& city, State& state, ZipValue zip) { Lookup(66, zip, u"KS", city, state); }

void LookupZip67(City& city, State& state, ZipValue zip) { Lookup(67, zip, u"KS", city, state); }

void LookupZip68(City& city, State& state, ZipValue zip) { Lookup(68, zip, u"NE", city, state); }

void LookupZip69(City& city, State& state, ZipValue zip) { Lookup(69, zip, u"NE", city, state); }

}  // namespace wendmoor
