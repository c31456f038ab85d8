// Prefixes 20 to 29: the District of Columbia, Maryland, the Virginias and the Carolinas.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip20(Zip zip, Listing& listing);
void LookupZip21(Zip zip, Listing& listing);
void LookupZip22(Zip zip, Listing& listing);
void LookupZip23(Zip zip, Listing& listing);
void LookupZip24(Zip zip, Listing& listing);
void LookupZip25(Zip zip, Listing& listing);
void LookupZip26(Zip zip, Listing& listing);
void LookupZip27(Zip zip, Listing& listing);
void LookupZip28(Zip zip, Listing& listing);
void LookupZip29(Zip zip, Listing& listing);

}  // namespace wendmoor
