#include "zipdir/Zip9.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip90(City& city, State& state, ZipValue zip) { Lookup(90, zip, u"CA", city, state); }

void LookupZip91(City& city, State& state, ZipValue zip) { Lookup(91, zip, u"CA", city, state); }

void LookupZip92(City& city, State& state, ZipValue zip) { Lookup(92, zip, u"CA", city, state); }

void LookupZip93(City& city, State& state, ZipValue zip) { Lookup(93, zip, u"CA", city, state); }

void LookupZip94(City& city, State& state, ZipValue zip) { Lookup(94, zip, u"CA", city, state); }

void LookupZip95(City& city, State& state, ZipValue zip) { Lookup(95, zip, u"CA", city, state); }

void LookupZip96(City& city, State& state, ZipValue zip) {
  static constexpr StateItem kStates[] = {{1, 162, u"CA"},   {201, 698, u"AP"}, {701, 797, u"HI"},
                                          {801, 898, u"HI"}, {799, 799, u"AS"}, {910, 932, u"GU"},
                                          {940, 940, u"PW"}, {941, 944, u"FM"}, {950, 952, u"MP"},
                                          {960, 970, u"MH"}};
  Lookup(96, zip, kStates, city, state);
}

void LookupZip97(City& city, State& state, ZipValue zip) { Lookup(97, zip, u"OR", city, state); }

void LookupZip98(City& city, State& state, ZipValue zip) { Lookup(98, zip, u"WA", city, state); }

void LookupZip99(City& city, State& state, ZipValue zip) {
  static constexpr StateItem kStates[] = {{1, 403, u"WA"}, {501, 950, u"AK"}};
  Lookup(99, zip, kStates, city, state);
}

}  // namespace wendmoor
