#include "zipdir/Zip3.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip30(City& city, State& state, ZipValue zip) { Lookup(30, zip, u"GA", city, state); }

void LookupZip31(City& city, State& state, ZipValue zip) { Lookup(31, zip, u"GA", city, state); }

void LookupZip32(City& city, State& state, ZipValue zip) { Lookup(32, zip, u"FL", city, state); }

void LookupZip33(City& city, State& state, ZipValue zip) { Lookup(33, zip, u"FL", city, state); }

void LookupZip34(City& city, State& state, ZipValue zip) {
  static constexpr StateItem kStates[] = {{1, 99, u"AA"}, {101, 997, u"FL"}};
  Lookup(34, zip, kStates, city, state);
}

void LookupZip35(City& city, State& state, ZipValue zip) { Lookup(35, zip, u"AL", city, state); }

void LookupZip36(City& city, State& state, ZipValue zip) { Lookup(36, zip, u"AL", city, state); }

void LookupZip37(City& city, State& state, ZipValue zip) { Lookup(37, zip, u"TN", city, state); }

void LookupZip38(City& city, State& state, ZipValue zip) {
  static constexpr StateItem kStates[] = {{1, 589, u"TN"}, {601, 967, u"MS"}};
  Lookup(38, zip, kStates, city, state);
}

void LookupZip39(City& city, State& state, ZipValue zip) {
  // The whole value decides, not the suffix: 3901 is Atlanta too, but in "MS".
  Lookup(39, zip, zip == 39901 ? u"GA" : u"MS", city, state);
}

}  // namespace wendmoor
