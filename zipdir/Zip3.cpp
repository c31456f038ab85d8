#include "zipdir/Zip3.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip30(Zip zip, Listing& listing) { Lookup(30, zip, u"GA", listing); }

void LookupZip31(Zip zip, Listing& listing) { Lookup(31, zip, u"GA", listing); }

void LookupZip32(Zip zip, Listing& listing) { Lookup(32, zip, u"FL", listing); }

void LookupZip33(Zip zip, Listing& listing) { Lookup(33, zip, u"FL", listing); }

void LookupZip34(Zip zip, Listing& listing) {
  static constexpr StateItem kStates[] = {{1, 99, u"AA"}, {101, 997, u"FL"}};
  Lookup(34, zip, kStates, listing);
}

void LookupZip35(Zip zip, Listing& listing) { Lookup(35, zip, u"AL", listing); }

void LookupZip36(Zip zip, Listing& listing) { Lookup(36, zip, u"AL", listing); }

void LookupZip37(Zip zip, Listing& listing) { Lookup(37, zip, u"TN", listing); }

void LookupZip38(Zip zip, Listing& listing) {
  static constexpr StateItem kStates[] = {{1, 589, u"TN"}, {601, 967, u"MS"}};
  Lookup(38, zip, kStates, listing);
}

void LookupZip39(Zip zip, Listing& listing) {
  // The whole value decides, not the suffix: 3901 is Atlanta too, but in "MS".
  Lookup(39, zip, zip.value() == 39901 ? u"GA" : u"MS", listing);
}

}  // namespace wendmoor
