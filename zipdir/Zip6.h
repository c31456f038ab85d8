// Prefixes 60 to 69: Illinois, Missouri, Kansas and Nebraska.
#pragma once

#include "core/PrefixProcedure.h"

namespace wendmoor {

void LookupZip60(Zip zip, Listing& listing);
void LookupZip61(Zip zip, Listing& listing);
void LookupZip62(Zip zip, Listing& listing);
void LookupZip63(Zip zip, Listing& listing);
void LookupZip64(Zip zip, Listing& listing);
void LookupZip65(Zip zip, Listing& listing);
void LookupZip66(Zip zip, Listing& listing);
void LookupZip67(Zip zip, Listing& listing);
void LookupZip68(Zip zip, Listing& listing);
void LookupZip69(Zip zip, Listing& listing);

}  // namespace wendmoor
