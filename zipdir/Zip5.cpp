#include "zipdir/Zip5.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip50(City& city, State& state, ZipValue zip) { Lookup(50, zip, u"IA", city, state); }

void LookupZip51(City& city, State& state, ZipValue zip) { Lookup(51, zip, u"IA", city, state); }

void LookupZip52(City& city, State& state, ZipValue zip) { Lookup(52, zip, u"IA", city, state); }

void LookupZip53(City& city, State& state, ZipValue zip) { Lookup(53, zip, u"WI", city, state); }

void LookupZip54(City& city, State& state, ZipValue zip) { Lookup(54, zip, u"WI", city, state); }

void LookupZip55(City& city, State& state, ZipValue zip) { Lookup(55, zip, u"MN", city, state); }

void LookupZip56(City& city, State& state, ZipValue zip) { Lookup(56, zip, u"MN", city, state); }

void LookupZip57(City& city, State& state, ZipValue zip) { Lookup(57, zip, u"SD", city, state); }

void LookupZip58(City& city, State& state, ZipValue zip) { Lookup(58, zip, u"ND", city, state); }

void LookupZip59(City& city, State& state, ZipValue zip) { Lookup(59, zip, u"MT", city, state); }

}  // namespace wendmoor
