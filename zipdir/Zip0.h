// Prefixes 00 to 09: Puerto Rico, the Virgin Islands, New England, New Jersey, a few codes of New
// York, and military mail (AE).
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip00(Zip zip, Listing& listing);
void LookupZip01(Zip zip, Listing& listing);
void LookupZip02(Zip zip, Listing& listing);
void LookupZip03(Zip zip, Listing& listing);
void LookupZip04(Zip zip, Listing& listing);
void LookupZip05(Zip zip, Listing& listing);
void LookupZip06(Zip zip, Listing& listing);
void LookupZip07(Zip zip, Listing& listing);
void LookupZip08(Zip zip, Listing& listing);
void LookupZip09(Zip zip, Listing& listing);

}  // namespace wendmoor
