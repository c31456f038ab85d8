#include "zipdir/Zip7.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip70(Zip zip, Listing& listing) { Lookup(70, zip, u"LA", listing); }

void LookupZip71(Zip zip, Listing& listing) {
  static constexpr StateItem kStates[] = {{1, 497, u"LA"}, {601, 999, u"AR"}};
  Lookup(71, zip, kStates, listing);
}

void LookupZip72(Zip zip, Listing& listing) { Lookup(72, zip, u"AR", listing); }

void LookupZip73(Zip zip, Listing& listing) {
  // The whole value decides, not the suffix: 7301 is Austin too, but in "OK".
  Lookup(73, zip, zip.value() == 73301 || zip.value() == 73344 ? u"TX" : u"OK", listing);
}

void LookupZip74(Zip zip, Listing& listing) { Lookup(74, zip, u"OK", listing); }

void LookupZip75(Zip zip, Listing& listing) { Lookup(75, zip, u"TX", listing); }

void LookupZip76(Zip zip, Listing& listing) { Lookup(76, zip, u"TX", listing); }

void LookupZip77(Zip zip, Listing& listing) { Lookup(77, zip, u"TX", listing); }

void LookupZip78(Zip zip, Listing& listing) { Lookup(78, zip, u"TX", listing); }

void LookupZip79(Zip zip, Listing& listing) { Lookup(79, zip, u"TX", listing); }

}  // namespace wendmoor
