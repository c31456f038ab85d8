// Prefixes 10 to 19: New York, Pennsylvania and Delaware.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

// None of these checks the leading digits of its value: LookupZip10 answers 99021 as if it were
// 10021. The caller has to pick the procedure that fits the prefix.
void LookupZip10(Zip zip, Listing& listing);
void LookupZip11(Zip zip, Listing& listing);
void LookupZip12(Zip zip, Listing& listing);
void LookupZip13(Zip zip, Listing& listing);
void LookupZip14(Zip zip, Listing& listing);
void LookupZip15(Zip zip, Listing& listing);
void LookupZip16(Zip zip, Listing& listing);
void LookupZip17(Zip zip, Listing& listing);
void LookupZip18(Zip zip, Listing& listing);
void LookupZip19(Zip zip, Listing& listing);

}  // namespace wendmoor
