#include "zipdir/Zip5.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip50(Zip zip, Listing& listing) { Lookup(50, zip, u"IA", listing); }

void LookupZip51(Zip zip, Listing& listing) { Lookup(51, zip, u"IA", listing); }

void LookupZip52(Zip zip, Listing& listing) { Lookup(52, zip, u"IA", listing); }

void LookupZip53(Zip zip, Listing& listing) { Lookup(53, zip, u"WI", listing); }

void LookupZip54(Zip zip, Listing& listing) { Lookup(54, zip, u"WI", listing); }

void LookupZip55(Zip zip, Listing& listing) { Lookup(55, zip, u"MN", listing); }

void LookupZip56(Zip zip, Listing& listing) { Lookup(56, zip, u"MN", listing); }

void LookupZip57(Zip zip, Listing& listing) { Lookup(57, zip, u"SD", listing); }

void LookupZip58(Zip zip, Listing& listing) { Lookup(58, zip, u"ND", listing); }

void LookupZip59(Zip zip, Listing& listing) { Lookup(59, zip, u"MT", listing); }

}  // namespace wendmoor
