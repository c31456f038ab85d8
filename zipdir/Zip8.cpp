#include "zipdir/Zip8.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip80(Zip zip, Listing& listing) { Lookup(80, zip, u"CO", listing); }

void LookupZip81(Zip zip, Listing& listing) { Lookup(81, zip, u"CO", listing); }

void LookupZip82(Zip zip, Listing& listing) { Lookup(82, zip, u"WY", listing); }

void LookupZip83(Zip zip, Listing& listing) {
  static constexpr StateItem kStates[] = {{1, 128, u"WY"}, {201, 877, u"ID"}};
  Lookup(83, zip, kStates, listing);
}

void LookupZip84(Zip zip, Listing& listing) { Lookup(84, zip, u"UT", listing); }

void LookupZip85(Zip zip, Listing& listing) { Lookup(85, zip, u"AZ", listing); }

void LookupZip86(Zip zip, Listing& listing) { Lookup(86, zip, u"AZ", listing); }

void LookupZip87(Zip zip, Listing& listing) { Lookup(87, zip, u"NM", listing); }

void LookupZip88(Zip zip, Listing& listing) {
  static constexpr StateItem kStates[] = {
      {1, 441, u"NM"}, {510, 595, u"TX"}, {901, 901, u"NV"}, {905, 905, u"NV"}};
  Lookup(88, zip, kStates, listing);
}

void LookupZip89(Zip zip, Listing& listing) { Lookup(89, zip, u"NV", listing); }

}  // namespace wendmoor
