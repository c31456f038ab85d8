#include "zipdir/Zip9.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

void LookupZip90(Zip zip, Listing& listing) { Lookup(90, zip, u"CA", listing); }

void LookupZip91(Zip zip, Listing& listing) { Lookup(91, zip, u"CA", listing); }

void LookupZip92(Zip zip, Listing& listing) { Lookup(92, zip, u"CA", listing); }

void LookupZip93(Zip zip, Listing& listing) { Lookup(93, zip, u"CA", listing); }

void LookupZip94(Zip zip, Listing& listing) { Lookup(94, zip, u"CA", listing); }

void LookupZip95(Zip zip, Listing& listing) { Lookup(95, zip, u"CA", listing); }

void LookupZip96(Zip zip, Listing& listing) {
  static constexpr StateItem kStates[] = {{1, 162, u"CA"},   {201, 698, u"AP"}, {701, 797, u"HI"},
                                          {801, 898, u"HI"}, {799, 799, u"AS"}, {910, 932, u"GU"},
                                          {940, 940, u"PW"}, {941, 944, u"FM"}, {950, 952, u"MP"},
                                          {960, 970, u"MH"}};
  Lookup(96, zip, kStates, listing);
}

void LookupZip97(Zip zip, Listing& listing) { Lookup(97, zip, u"OR", listing); }

void LookupZip98(Zip zip, Listing& listing) { Lookup(98, zip, u"WA", listing); }

void LookupZip99(Zip zip, Listing& listing) {
  static constexpr StateItem kStates[] = {{1, 403, u"WA"}, {501, 950, u"AK"}};
  Lookup(99, zip, kStates, listing);
}

}  // namespace wendmoor
