#include "zipdir/Zip1.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip10(Text& city, Text& state, ZipValue zip) { Lookup(10, zip, u"NY", city, state); }

void LookupZip11(Text& city, Text& state, ZipValue zip) { Lookup(11, zip, u"NY", city, state); }

void LookupZip12(Text& city, Text& state, ZipValue zip) { Lookup(12, zip, u"NY", city, state); }

void LookupZip13(Text& city, Text& state, ZipValue zip) { Lookup(13, zip, u"NY", city, state); }

void LookupZip14(Text& city, Text& state, ZipValue zip) { Lookup(14, zip, u"NY", city, state); }

void LookupZip15(Text& city, Text& state, ZipValue zip) { Lookup(15, zip, u"PA", city, state); }

void LookupZip16(Text& city, Text& state, ZipValue zip) { Lookup(16, zip, u"PA", city, state); }

void LookupZip17(Text& city, Text& state, ZipValue zip) { Lookup(17, zip, u"PA", city, state); }

void LookupZip18(Text& city, Text& state, ZipValue zip) { Lookup(18, zip, u"PA", city, state); }

void LookupZip19(Text& city, Text& state, ZipValue zip) {
  static constexpr StateItem kStates[] = {{1, 640, u"PA"}, {701, 980, u"DE"}};
  Lookup(19, zip, kStates, city, state);
}

}  // namespace wendmoor
