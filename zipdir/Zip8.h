// Prefixes 80 to 89: Colorado, Wyoming, Idaho, Utah, Arizona, New Mexico, Nevada and El Paso in
// Texas.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip80(Zip zip, Listing& listing);
void LookupZip81(Zip zip, Listing& listing);
void LookupZip82(Zip zip, Listing& listing);
void LookupZip83(Zip zip, Listing& listing);
void LookupZip84(Zip zip, Listing& listing);
void LookupZip85(Zip zip, Listing& listing);
void LookupZip86(Zip zip, Listing& listing);
void LookupZip87(Zip zip, Listing& listing);
void LookupZip88(Zip zip, Listing& listing);
void LookupZip89(Zip zip, Listing& listing);

}  // namespace wendmoor
