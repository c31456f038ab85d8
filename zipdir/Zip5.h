// Prefixes 50 to 59: Iowa, Wisconsin, Minnesota, the Dakotas and Montana.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip50(Zip zip, Listing& listing);
void LookupZip51(Zip zip, Listing& listing);
void LookupZip52(Zip zip, Listing& listing);
void LookupZip53(Zip zip, Listing& listing);
void LookupZip54(Zip zip, Listing& listing);
void LookupZip55(Zip zip, Listing& listing);
void LookupZip56(Zip zip, Listing& listing);
void LookupZip57(Zip zip, Listing& listing);
void LookupZip58(Zip zip, Listing& listing);
void LookupZip59(Zip zip, Listing& listing);

}  // namespace wendmoor
