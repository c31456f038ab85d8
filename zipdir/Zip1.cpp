#include "zipdir/Zip1.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip10(City& city, State& state, ZipValue zip) { Lookup(10, zip, u"NY", city, state); }

void LookupZip11(City& city, State& state, ZipValue zip) { Lookup(11, zip, u"NY", city, state); }

void LookupZip12(City& city, State& state, ZipValue zip) { Lookup(12, zip, u"NY", city, state); }

void LookupZip13(City& city, State& state, ZipValue zip) { Lookup(13, zip, u"NY", city, state); }

void LookupZip14(City& city, State& state, ZipValue zip) { Lookup(14, zip, u"NY", city, state); }

void LookupZip15(City& city, State& state, ZipValue zip) { Lookup(15, zip, u"PA", city, state); }

void LookupZip16(City& city, State& state, ZipValue zip) { Lookup(16, zip, u"PA", city, state); }

void LookupZip17(City& city, State& state, ZipValue zip) { Lookup(17, zip, u"PA", city, state); }

void LookupZip18(City& city, State& state, ZipValue zip) { Lookup(18, zip, u"PA", city, state); }

void LookupZip19(City& city, State& state, ZipValue zip) {
  static constexpr StateItem kStates[] = {{1, 640, u"PA"}, {701, 980, u"DE"}};
  Lookup(19, zip, kStates, city, state);
}

}  // namespace wendmoor
