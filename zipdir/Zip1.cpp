/*
 * Answers for the prefixes 10 to 19 through Lookup, which leaves the area code at 0 throughout.
 * The state follows from the prefix alone except under 19, where the suffix decides.
 */
#include "zipdir/Zip1.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip10(Zip zip, Listing& listing) { Lookup(10, zip, u"NY", listing); }

void LookupZip11(Zip zip, Listing& listing) { Lookup(11, zip, u"NY", listing); }

void LookupZip12(Zip zip, Listing& listing) { Lookup(12, zip, u"NY", listing); }

void LookupZip13(Zip zip, Listing& listing) { Lookup(13, zip, u"NY", listing); }

void LookupZip14(Zip zip, Listing& listing) { Lookup(14, zip, u"NY", listing); }

void LookupZip15(Zip zip, Listing& listing) { Lookup(15, zip, u"PA", listing); }

void LookupZip16(Zip zip, Listing& listing) { Lookup(16, zip, u"PA", listing); }

void LookupZip17(Zip zip, Listing& listing) { Lookup(17, zip, u"PA", listing); }

void LookupZip18(Zip zip, Listing& listing) { Lookup(18, zip, u"PA", listing); }

void LookupZip19(Zip zip, Listing& listing) {
  // 19701 has the suffix 701 and so gives DE, while 19640 is the last code that can give PA.
  static constexpr StateItem kStates[] = {{1, 640, u"PA"}, {701, 980, u"DE"}};
  Lookup(19, zip, kStates, listing);
}

}  // namespace wendmoor
