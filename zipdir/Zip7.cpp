#include "zipdir/Zip7.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip70(City& city, State& state, ZipValue zip) { Lookup(70, zip, u"LA", city, state); }

void LookupZip71(City& city, State& state, ZipValue zip) {
  static constexpr StateItem kStates[] = {{1, 497, u"LA"}, {601, 999, u"AR"}};
  Lookup(71, zip, kStates, city, state);
}

void LookupZip72(City& city, State& state, ZipValue zip) { Lookup(72, zip, u"AR", city, state); }

void LookupZip73(City& city, State& state, ZipValue zip) {
  // The whole value decides, not the suffix: 7301 is Austin too, but in "OK".
  Lookup(73, zip, zip == 73301 || zip == 73344 ? u"TX" : u"OK", city, state);
}

void LookupZip74(City& city, State& state, ZipValue zip) { Lookup(74, zip, u"OK", city, state); }

void LookupZip75(City& city, State& state, ZipValue zip) { Lookup(75, zip, u"TX", city, state); }

void LookupZip76(City& city, State& state, ZipValue zip) { Lookup(76, zip, u"TX", city, state); }

void LookupZip77(City& city, State& state, ZipValue zip) { Lookup(77, zip, u"TX", city, state); }

void LookupZip78(City& city, State& state, ZipValue zip) { Lookup(78, zip, u"TX", city, state); }

void LookupZip79(City& city, State& state, ZipValue zip) { Lookup(79, zip, u"TX", city, state); }

}  // namespace wendmoor
