#include "zipdir/Zip4.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip40(City& city, State& state, ZipValue zip) { Lookup(40, zip, u"KY", city, state); }

void LookupZip41(City& city, State& state, ZipValue zip) { Lookup(41, zip, u"KY", city, state); }

void LookupZip42(City& city, State& state, ZipValue zip) { Lookup(42, zip, u"KY", city, state); }

void LookupZip43(City& city, State& state, ZipValue zip) { Lookup(43, zip, u"OH", city, state); }

void LookupZip44(City& city, State& state, ZipValue zip) { Lookup(44, zip, u"OH", city, state); }

void LookupZip45(City& city, State& state, ZipValue zip) { Lookup(45, zip, u"OH", city, state); }

void LookupZip46(City& city, State& state, ZipValue zip) { Lookup(46, zip, u"IN", city, state); }

void LookupZip47(City& city, State& state, ZipValue zip) { Lookup(47, zip, u"IN", city, state); }

void LookupZip48(City& city, State& state, ZipValue zip) { Lookup(48, zip, u"MI", city, state); }

void LookupZip49(City& city, State& state, ZipValue zip) { Lookup(49, zip, u"MI", city, state); }

}  // namespace wendmoor
