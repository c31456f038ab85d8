#include <doctest/doctest.h>

#include <map>
#include <random>
#include <string>

#include "core/Conversion.h"
#include "core/PrefixProcedure.h"
#include "tests/CityList.h"
#include "tests/core/Answer.h"

namespace wendmoor::test {
namespace {

// What a host reads after a lookup.
struct Expected {
  Text City;
  Text State;
  std::int16_t AreaCode = 0;
};

// The dispatch and the conversion, restated slowly and on text. Returns the error's description,
// or the empty text after updating `result`.
std::string SlowLookup(std::string text, Expected& result) {
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  const std::size_t first_other = text.find_first_not_of("0123456789");
  if (text.size() < 2 || first_other < 2) {
    result = {};
    return "";
  }
  if (first_other != std::string::npos) return "Type mismatch";

  std::string number = text;
  while (number.size() > 1 && number.front() == '0') number.erase(0, 1);
  if (number.size() > 10 || (number.size() == 10 && number > "2147483647")) return "Overflow";

  result = {};
  const std::string prefix = text.substr(0, 2);
  Listing listing;
  kPrefixTable.at(std::stoi(prefix))(Zip(std::stoi(number)), listing);
  result.State = TextView(listing.state);
  result.AreaCode = listing.area_code;
  result.City =
      number.size() < 3 ? u"" : Wide(ListedCity(prefix + number.substr(number.size() - 3)));
  return "";
}

// Mostly numbers, so that most texts get past the prefix.
Text RandomText(std::mt19937& random) {
  // The neighbours of the digits, marks that other conversions accept, and characters whose low
  // byte is a digit or a blank.
  constexpr char16_t kOdd[] = u" \t\0/:+-.,eE&\u00A0\u0130\u0120\uFF11\xD800";
  Text text(random() % 8 == 0 ? random() % 12 : 0, u'0');
  for (auto digits = random() % 13; digits > 0; --digits) {
    text += random() % 24 == 0 ? kOdd[random() % std::size(kOdd)]
                               : static_cast<char16_t>(u'0' + random() % 10);
  }
  text.insert(0, random() % 3, u' ');
  return text.append(random() % 3, u' ');
}

TEST_CASE("a million random texts agree with the slow restatement") {
  std::mt19937 random(10021);
  ZipLookup lookup = AbbreviatingLookup();
  Expected expected;
  std::map<std::string, int> outcomes;
  for (int round = 0; round < 1'000'000; ++round) {
    const Text text = RandomText(random);
    std::string error;
    try {
      lookup.LoadZipCode(text);
    } catch (const ConversionError& failure) {
      error = failure.what();
    }
    CAPTURE(Narrow(text));
    REQUIRE(error == SlowLookup(Narrow(text), expected));
    REQUIRE(Answer(lookup) == Narrow(expected.City + u'|' + expected.State + u'|') +
                                  std::to_string(expected.AreaCode));
    ++outcomes[error.empty() && !expected.City.empty() ? "found" : error];
  }
  for (const char* outcome : {"found", "", "Type mismatch", "Overflow"}) {
    CHECK(outcomes[outcome] > 50'000);
  }
}

}  // namespace
}  // namespace wendmoor::test
