// Prefixes 30 to 39: Georgia, Florida, Alabama, Tennessee, Mississippi and military mail (AA).
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip30(Zip zip, Listing& listing);
void LookupZip31(Zip zip, Listing& listing);
void LookupZip32(Zip zip, Listing& listing);
void LookupZip33(Zip zip, Listing& listing);
void LookupZip34(Zip zip, Listing& listing);
void LookupZip35(Zip zip, Listing& listing);
void LookupZip36(Zip zip, Listing& listing);
void LookupZip37(Zip zip, Listing& listing);
void LookupZip38(Zip zip, Listing& listing);
void LookupZip39(Zip zip, Listing& listing);

}  // namespace wendmoor
