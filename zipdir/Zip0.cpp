/*
 * Answers for the prefixes 00 to 09. Each procedure gives Lookup its prefix with either one state
 * or a list of suffix ranges, and Lookup fills in the city and state and sets the area code to 0.
 * Only 00 and 01 then replace that 0, and they must do so second, since AreaCodeOf reads the city
 * just stored.
 */
#include "zipdir/Zip0.h"

#include "zipdir/Lookup.h"

namespace wendmoor {

// For 00501 the suffix 501 falls in 401 to 544, which gives NY, and then in the item for 501
// alone, which gives 516. The suffix 607 lies within ranges of both lists, but it has no city, so
// its state is cleared and its area code stays 0.
void LookupZip00(Zip zip, Listing& listing) {
  static constexpr StateItem kStates[] = {{210, 215, u"NH"},
                                          {401, 544, u"NY"},
                                          {601, 795, u"PR"},
                                          {901, 988, u"PR"},
                                          {801, 851, u"VI"}};
  static constexpr AreaCodeItem kAreaCodes[] = {{210, 215, 603}, {401, 401, 914}, {501, 501, 516},
                                                {544, 544, 516}, {601, 795, 787}, {901, 988, 787},
                                                {801, 851, 340}};
  Lookup(0, zip, kStates, listing);
  listing.area_code = AreaCodeOf(listing, zip, kAreaCodes);
}

// The items are grouped by area code and do not overlap, so their order does not affect the
// result.
void LookupZip01(Zip zip, Listing& listing) {
  // The directory has no area codes from 01745 on.
  static constexpr AreaCodeItem kAreaCodes[] = {
      {1, 4, 413},     {7, 66, 413},    {69, 73, 413},   {75, 330, 413},  {337, 343, 413},
      {346, 354, 413}, {360, 360, 413}, {367, 367, 413}, {369, 378, 413}, {521, 521, 413},
      {5, 5, 978},     {331, 331, 978}, {74, 74, 978},   {355, 355, 978}, {344, 344, 978},
      {364, 364, 978}, {366, 366, 978}, {368, 368, 978}, {379, 477, 978}, {503, 503, 978},
      {510, 510, 978}, {523, 523, 978}, {541, 541, 978}, {561, 561, 978}, {564, 564, 978},
      {718, 720, 978}, {740, 742, 978}, {68, 68, 508},   {501, 501, 508}, {504, 509, 508},
      {515, 520, 508}, {522, 522, 508}, {524, 540, 508}, {542, 560, 508}, {562, 562, 508},
      {566, 705, 508}, {721, 721, 508}, {730, 730, 781}, {731, 731, 781}};
  Lookup(1, zip, u"MA", listing);
  listing.area_code = AreaCodeOf(listing, zip, kAreaCodes);
}

void LookupZip02(Zip zip, Listing& listing) {
  static constexpr StateItem kStates[] = {{18, 791, u"MA"}, {801, 940, u"RI"}};
  Lookup(2, zip, kStates, listing);
}

void LookupZip03(Zip zip, Listing& listing) {
  static constexpr StateItem kStates[] = {{31, 897, u"NH"}, {901, 911, u"ME"}};
  Lookup(3, zip, kStates, listing);
}

void LookupZip04(Zip zip, Listing& listing) { Lookup(4, zip, u"ME", listing); }

void LookupZip05(Zip zip, Listing& listing) {
  // The ranges must cover every suffix that has a city: one outside them all would keep its city
  // but get an empty state.
  static constexpr StateItem kStates[] = {
      {1, 495, u"VT"}, {601, 907, u"VT"}, {501, 501, u"MA"}, {544, 544, u"MA"}};
  Lookup(5, zip, kStates, listing);
}

void LookupZip06(Zip zip, Listing& listing) {
  static constexpr StateItem kStates[] = {{1, 389, u"CT"}, {401, 928, u"CT"}, {390, 390, u"NY"}};
  Lookup(6, zip, kStates, listing);
}

void LookupZip07(Zip zip, Listing& listing) { Lookup(7, zip, u"NJ", listing); }

void LookupZip08(Zip zip, Listing& listing) { Lookup(8, zip, u"NJ", listing); }

void LookupZip09(Zip zip, Listing& listing) { Lookup(9, zip, u"AE", listing); }

}  // namespace wendmoor
