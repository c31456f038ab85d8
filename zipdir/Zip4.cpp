#include "zipdir/Zip4.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip40(Zip zip, Listing& listing) { Lookup(40, zip, u"KY", listing); }

void LookupZip41(Zip zip, Listing& listing) { Lookup(41, zip, u"KY", listing); }

void LookupZip42(Zip zip, Listing& listing) { Lookup(42, zip, u"KY", listing); }

void LookupZip43(Zip zip, Listing& listing) { Lookup(43, zip, u"OH", listing); }

void LookupZip44(Zip zip, Listing& listing) { Lookup(44, zip, u"OH", listing); }

void LookupZip45(Zip zip, Listing& listing) { Lookup(45, zip, u"OH", listing); }

void LookupZip46(Zip zip, Listing& listing) { Lookup(46, zip, u"IN", listing); }

void LookupZip47(Zip zip, Listing& listing) { Lookup(47, zip, u"IN", listing); }

void LookupZip48(Zip zip, Listing& listing) { Lookup(48, zip, u"MI", listing); }

void LookupZip49(Zip zip, Listing& listing) { Lookup(49, zip, u"MI", listing); }

}  // namespace wendmoor
