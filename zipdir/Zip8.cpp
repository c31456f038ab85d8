#include "zipdir/Zip8.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip80(Text& city, Text& state, ZipValue zip) { Lookup(80, zip, u"CO", city, state); }

void LookupZip81(Text& city, Text& state, ZipValue zip) { Lookup(81, zip, u"CO", city, state); }

void LookupZip82(Text& city, Text& state, ZipValue zip) { Lookup(82, zip, u"WY", city, state); }

void LookupZip83(Text& city, Text& state, ZipValue zip) {
  static constexpr StateItem kStates[] = {{1, 128, u"WY"}, {201, 877, u"ID"}};
  Lookup(83, zip, kStates, city, state);
}

void LookupZip84(Text& city, Text& state, ZipValue zip) { Lookup(84, zip, u"UT", city, state); }

void LookupZip85(Text& city, Text& state, ZipValue zip) { Lookup(85, zip, u"AZ", city, state); }

void LookupZip86(Text& city, Text& state, ZipValue zip) { Lookup(86, zip, u"AZ", city, state); }

void LookupZip87(Text& city, Text& state, ZipValue zip) { Lookup(87, zip, u"NM", city, state); }

void LookupZip88(Text& city, Text& state, ZipValue zip) {
  static constexpr StateItem kStates[] = {
      {1, 441, u"NM"}, {510, 595, u"TX"}, {901, 901, u"NV"}, {905, 905, u"NV"}};
  Lookup(88, zip, kStates, city, state);
}

void LookupZip89(Text& city, Text& state, ZipValue zip) { Lookup(89, zip, u"NV", city, state); }

}  // namespace wendmoor
