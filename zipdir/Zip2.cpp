/*
 * Answers for the prefixes 20 to 29 through Lookup, without area codes. Only 20 and 24 are shared
 * between states and need suffix ranges.
 */
#include "zipdir/Zip2.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip20(Zip zip, Listing& listing) {
  // DC takes two items because the VA codes stand between them: 20099 can give DC, 20101 VA and
  // 20201 DC again. One item from 1 to 599 placed first would hide VA, as the first match counts.
  static constexpr StateItem kStates[] = {
      {1, 99, u"DC"}, {201, 599, u"DC"}, {101, 199, u"VA"}, {601, 997, u"MD"}};
  Lookup(20, zip, kStates, listing);
}

void LookupZip21(Zip zip, Listing& listing) { Lookup(21, zip, u"MD", listing); }

void LookupZip22(Zip zip, Listing& listing) { Lookup(22, zip, u"VA", listing); }

void LookupZip23(Zip zip, Listing& listing) { Lookup(23, zip, u"VA", listing); }

void LookupZip24(Zip zip, Listing& listing) {
  static constexpr StateItem kStates[] = {{1, 658, u"VA"}, {701, 993, u"WV"}};
  Lookup(24, zip, kStates, listing);
}

void LookupZip25(Zip zip, Listing& listing) { Lookup(25, zip, u"WV", listing); }

void LookupZip26(Zip zip, Listing& listing) { Lookup(26, zip, u"WV", listing); }

void LookupZip27(Zip zip, Listing& listing) { Lookup(27, zip, u"NC", listing); }

void LookupZip28(Zip zip, Listing& listing) { Lookup(28, zip, u"NC", listing); }

void LookupZip29(Zip zip, Listing& listing) { Lookup(29, zip, u"SC", listing); }

}  // namespace wendmoor
