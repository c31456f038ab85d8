/*
 * Checks the directory from outside against the city list. One case sends every five-digit text
 * through ZipLookup and compares the answer with one put together from the listed city and two
 * maps of ranges. The maps are keyed by whole codes, while the prefix procedures go by suffixes,
 * so a wrong range must be wrong in both places to pass. The other cases count allocations,
 * collect the spelled-out state names, and call prefix procedures directly with values that no
 * such text gives, negative ones among them.
 */
#include <doctest/doctest.h>

#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/PrefixProcedure.h"
#include "tests/Allocations.h"
#include "tests/CityList.h"
#include "tests/core/Answer.h"
#include "zipdir/Zip0.h"
#include "zipdir/Zip1.h"
#include "zipdir/Zip9.h"

namespace wendmoor::test {
namespace {

// Each value holds from its code up to the next entry.
using Boundaries = std::map<int, std::string>;

// Steps back from the first key above the code: for 1006 that key is 1007, and the entry before it
// is 1005 with "978". A code below the first key, 210 in both maps, has no entry to step back to,
// so ask only for codes that have a city.
const std::string& ValueAt(const Boundaries& boundaries, int code) {
  return std::prev(boundaries.upper_bound(code))->second;
}

// An entry also runs on over unlisted codes, which does no harm because the sweep asks only once
// it has a city. A short stretch needs a second entry to end it, as 6401 does for the "NY" that
// starts at 6390.
const Boundaries kStates = {
    {210, "NH"},   {401, "NY"},   {601, "PR"},   {801, "VI"},   {901, "PR"},   {1001, "MA"},
    {2801, "RI"},  {3031, "NH"},  {3901, "ME"},  {5001, "VT"},  {5501, "MA"},  {5601, "VT"},
    {6001, "CT"},  {6390, "NY"},  {6401, "CT"},  {7001, "NJ"},  {9001, "AE"},  {10001, "NY"},
    {15001, "PA"}, {19701, "DE"}, {20001, "DC"}, {20101, "VA"}, {20201, "DC"}, {20601, "MD"},
    {22001, "VA"}, {24701, "WV"}, {27001, "NC"}, {29001, "SC"}, {30001, "GA"}, {32001, "FL"},
    {34001, "AA"}, {34101, "FL"}, {35001, "AL"}, {37001, "TN"}, {38601, "MS"}, {39901, "GA"},
    {40001, "KY"}, {43001, "OH"}, {46001, "IN"}, {48001, "MI"}, {50001, "IA"}, {53001, "WI"},
    {55001, "MN"}, {57001, "SD"}, {58001, "ND"}, {59001, "MT"}, {60001, "IL"}, {63001, "MO"},
    {66001, "KS"}, {68001, "NE"}, {70001, "LA"}, {71601, "AR"}, {73001, "OK"}, {73301, "TX"},
    {73401, "OK"}, {75001, "TX"}, {80001, "CO"}, {82001, "WY"}, {83201, "ID"}, {84001, "UT"},
    {85001, "AZ"}, {87001, "NM"}, {88510, "TX"}, {88901, "NV"}, {90001, "CA"}, {96201, "AP"},
    {96701, "HI"}, {96799, "AS"}, {96801, "HI"}, {96910, "GU"}, {96940, "PW"}, {96941, "FM"},
    {96950, "MP"}, {96960, "MH"}, {97001, "OR"}, {98001, "WA"}, {99501, "AK"},
};

// The last entry gives "0" to every code from 1745 up, just as a lookup answers when no area code
// matches.
const Boundaries kAreaCodes = {
    {210, "603"},  {401, "914"},  {501, "516"},  {601, "787"},  {801, "340"},  {901, "787"},
    {1001, "413"}, {1005, "978"}, {1007, "413"}, {1068, "508"}, {1069, "413"}, {1074, "978"},
    {1075, "413"}, {1331, "978"}, {1337, "413"}, {1344, "978"}, {1346, "413"}, {1355, "978"},
    {1360, "413"}, {1364, "978"}, {1367, "413"}, {1368, "978"}, {1369, "413"}, {1379, "978"},
    {1501, "508"}, {1503, "978"}, {1504, "508"}, {1510, "978"}, {1515, "508"}, {1521, "413"},
    {1522, "508"}, {1523, "978"}, {1524, "508"}, {1541, "978"}, {1542, "508"}, {1561, "978"},
    {1562, "508"}, {1564, "978"}, {1566, "508"}, {1718, "978"}, {1721, "508"}, {1730, "781"},
    {1740, "978"}, {1745, "0"},
};

TEST_CASE("every five-digit text gives its listed city, its state and its area code") {
  REQUIRE(CityList().size() == 42'842);
  ZipLookup lookup = AbbreviatingLookup();
  for (int code = 0; code < 100'000; ++code) {
    const std::string text = FiveDigits(code);
    const std::string city = ListedCity(text);
    const std::string expected =
        city.empty() ? "||0"
                     : city + '|' + ValueAt(kStates, code) + '|' + ValueAt(kAreaCodes, code);
    // One lookup takes all the codes in turn, so anything left over from a listed code would show
    // at the next unlisted one, which must give "||0".
    lookup.LoadZipCode(Wide(text));
    CAPTURE(text);
    REQUIRE(Answer(lookup) == expected);
  }
}

TEST_CASE("once it has held the longest name, neither a lookup nor its getters allocate") {
  std::vector<Text> texts;
  texts.reserve(100'000);
  for (int code = 0; code < 100'000; ++code) texts.push_back(Wide(FiveDigits(code)));
  ZipLookup lookup;
  // This pass lets the lookup's own storage grow as far as any code needs. The texts are built
  // beforehand, so that widening them is not counted below.
  for (const Text& text : texts) lookup.LoadZipCode(text);

  const std::size_t before = Allocations();
  std::size_t characters = 0;
  for (const Boolean abbreviated : {kFalse, kTrue}) {
    lookup.RestoreStateAbbreviated(abbreviated);
    for (const Text& text : texts) {
      lookup.LoadZipCode(text);
      const DecimalText area_code = lookup.AreaCode();
      characters += lookup.City().size() + lookup.State().size() + TextView(area_code).size();
    }
  }
  // Taken before the first CHECK, so that nothing the test framework allocates can be counted.
  const std::size_t allocated = Allocations() - before;
  CHECK(allocated == 0);
  // Each of the 200,000 lookups adds at least the "0" of a missing area code, so only a larger sum
  // shows that cities or states were read as well.
  CHECK(characters > 2 * 100'000);
}

TEST_CASE("every state but the military mail spells out, each under a name of its own") {
  ZipLookup lookup;
  std::set<Text> names;
  for (const auto& [text, city] : CityList()) {
    lookup.LoadZipCode(Wide(text));
    REQUIRE(lookup.State().empty() == (city == "Apo" || city == "Fpo"));
    if (!lookup.State().empty()) names.emplace(lookup.State());
  }
  // kStates has 62 different codes, and without AE, AA and AP 59 remain. Two states with the same
  // spelling would merge in the set and lower the count.
  CHECK(names.size() == 59);
}

TEST_CASE("a prefix procedure looks at the last three digits of any value") {
  const struct {
    PrefixProcedure* procedure;
    ZipValue zip;
    std::string_view expected;
  } cases[] = {
      {LookupZip10, 99021, "New York|NY|0"},
      {LookupZip10, 21, "||0"},
      {LookupZip12, -123, "Nassau|NY|0"},
      {LookupZip95, -95001, "Aptos|CA|0"},
      {LookupZip95, -1, "||0"},
      {LookupZip06, std::numeric_limits<ZipValue>::min(), "||0"},
      {LookupZip00, 99501, "Holtsville|NY|516"},
      {LookupZip00, 607, "||0"},  // Among the codes of area code 787, but not listed.
  };
  for (const auto& row : cases) {
    // Every field starts out filled, so a procedure that left one of them untouched would fail
    // even where the answer is empty.
    Listing listing{"stale", u"XX", 1};
    row.procedure(Zip(row.zip), listing);
    const std::string answer = std::string(listing.city) + '|' + Narrow(listing.state) + '|' +
                               std::to_string(listing.area_code);
    CAPTURE(row.zip);
    CHECK(answer == row.expected);
  }
}

}  // namespace
}  // namespace wendmoor::test
