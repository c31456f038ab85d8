// Prefixes 40 to 49: Kentucky, Ohio, Indiana and Michigan.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip40(Zip zip, Listing& listing);
void LookupZip41(Zip zip, Listing& listing);
void LookupZip42(Zip zip, Listing& listing);
void LookupZip43(Zip zip, Listing& listing);
void LookupZip44(Zip zip, Listing& listing);
void LookupZip45(Zip zip, Listing& listing);
void LookupZip46(Zip zip, Listing& listing);
void LookupZip47(Zip zip, Listing& listing);
void LookupZip48(Zip zip, Listing& listing);
void LookupZip49(Zip zip, Listing& listing);

}  // namespace wendmoor
