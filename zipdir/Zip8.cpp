#include "zipdir/Zip8.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip80(City& city, State& state, ZipValue zip) { Lookup(80, zip, u"CO", city, state); }

void LookupZip81(City& city, State& state, ZipValue zip) { Lookup(81, zip, u"CO", city, state); }

void LookupZip82(City& city, State& state, ZipValue zip) { Lookup(82, zip, u"WY", city, state); }

void LookupZip83(City& city, State& state, ZipValue zip) {
  static constexpr StateItem kStates[] = {{1, 128, u"WY"}, {201, 877, u"ID"}};
  Lookup(83, zip, kStates, city, state);
}

void LookupZip84(City& city, State& state, ZipValue zip) { Lookup(84, zip, u"UT", city, state); }

void LookupZip85(City& city, State& state, ZipValue zip) { Lookup(85, zip, u"AZ", city, state); }

void LookupZip86(City& city, State& state, ZipValue zip) { Lookup(86, zip, u"AZ", city, state); }

void LookupZip87(City& city, State& state, ZipValue zip) { Lookup(87, zip, u"NM", city, state); }

void LookupZip88(City& city, State& state, ZipValue zip) {
  static constexpr StateItem kStates[] = {
      {1, 441, u"NM"}, {510, 595, u"TX"}, {901, 901, u"NV"}, {905, 905, u"NV"}};
  Lookup(88, zip, kStates, city, state);
}

void LookupZip89(City& city, State& state, ZipValue zip) { Lookup(89, zip, u"NV", city, state); }

}  // namespace wendmoor
