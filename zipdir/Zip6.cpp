#include "zipdir/Zip6.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip60(Zip zip, Listing& listing) { Lookup(60, zip, u"IL", listing); }

void LookupZip61(Zip zip, Listing& listing) { Lookup(61, zip, u"IL", listing); }

void LookupZip62(Zip zip, Listing& listing) { Lookup(62, zip, u"IL", listing); }

void LookupZip63(Zip zip, Listing& listing) { Lookup(63, zip, u"MO", listing); }

void LookupZip64(Zip zip, Listing& listing) { Lookup(64, zip, u"MO", listing); }

void LookupZip65(Zip zip, Listing& listing) { Lookup(65, zip, u"MO", listing); }

void LookupZip66(Zip zip, Listing& listing) { Lookup(66, zip, u"KS", listing); }

void LookupZip67(Zip zip, Listing& listing) { Lookup(67, zip, u"KS", listing); }

void LookupZip68(Zip zip, Listing& listing) { Lookup(68, zip, u"NE", listing); }

void LookupZip69(Zip zip, Listing& listing) { Lookup(69, zip, u"NE", listing); }

}  // namespace wendmoor
