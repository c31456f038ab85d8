// Prefixes 70 to 79: Louisiana, Arkansas, Oklahoma and Texas.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip70(Zip zip, Listing& listing);
void LookupZip71(Zip zip, Listing& listing);
void LookupZip72(Zip zip, Listing& listing);
void LookupZip73(Zip zip, Listing& listing);
void LookupZip74(Zip zip, Listing& listing);
void LookupZip75(Zip zip, Listing& listing);
void LookupZip76(Zip zip, Listing& listing);
void LookupZip77(Zip zip, Listing& listing);
void LookupZip78(Zip zip, Listing& listing);
void LookupZip79(Zip zip, Listing& listing);

}  // namespace wendmoor
