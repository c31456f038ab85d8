#include "zipdir/Zip2.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip20(City& city, State& state, ZipValue zip) {
  static constexpr StateItem kStates[] = {
      {1, 99, u"DC"}, {201, 599, u"DC"}, {101, 199, u"VA"}, {601, 997, u"MD"}};
  Lookup(20, zip, kStates, city, state);
}

void LookupZip21(City& city, State& state, ZipValue zip) { Lookup(21, zip, u"MD", city, state); }

void LookupZip22(City& city, State& state, ZipValue zip) { Lookup(22, zip, u"VA", city, state); }

void LookupZip23(City& city, State& state, ZipValue zip) { Lookup(23, zip, u"VA", city, state); }

void LookupZip24(City& city, State& state, ZipValue zip) {
  static constexpr StateItem kStates[] = {{1, 658, u"VA"}, {701, 993, u"WV"}};
  Lookup(24, zip, kStates, city, state);
}

void LookupZip25(City& city, State& state, ZipValue zip) { Lookup(25, zip, u"WV", city, state); }

void LookupZip26(City& city, State& state, ZipValue zip) { Lookup(26, zip, u"WV", city, state); }

void LookupZip27(City& city, State& state, ZipValue zip) { Lookup(27, zip, u"NC", city, state); }

void LookupZip28(City& city, State& state, ZipValue zip) { Lookup(28, zip, u"NC", city, state); }

void LookupZip29(City& city, State& state, ZipValue zip) { Lookup(29, zip, u"SC", city, state); }

}  // namespace wendmoor
