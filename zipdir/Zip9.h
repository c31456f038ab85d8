// Prefixes 90 to 99: California, the Pacific islands, military mail (AP), Oregon, Washington and
// Alaska.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip90(Zip zip, Listing& listing);
void LookupZip91(Zip zip, Listing& listing);
void LookupZip92(Zip zip, Listing& listing);
void LookupZip93(Zip zip, Listing& listing);
void LookupZip94(Zip zip, Listing& listing);
void LookupZip95(Zip zip, Listing& listing);
void LookupZip96(Zip zip, Listing& listing);
void LookupZip97(Zip zip, Listing& listing);
void LookupZip98(Zip zip, Listing& listing);
void LookupZip99(Zip zip, Listing& listing);

}  // namespace wendmoor
