#include <doctest/doctest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Conversion.h"
#include "tests/core/Answer.h"

namespace wendmoor::test {
namespace {

using namespace std::string_view_literals;

struct Case {
  TextView text;
  std::string_view expected;
};

TEST_CASE("a new lookup is empty and spells states out") {
  const ZipLookup lookup;
  CHECK(Answer(lookup) == "||0");
  CHECK(lookup.StateAbbreviated() == kFalse);
}

TEST_CASE("a lookup replaces the whole of the one before, the area code included") {
  const Case cases[] = {
      {u"90210", "Beverly Hills|CA|0"},
      {u"01745", "Fayville|MA|0"},
      {u"  01001 ", "Agawam|MA|413"},
      // Names that are easily garbled, and one that is short on purpose.
      {u"62659", "Lincolns New Salem|IL|0"},
      {u"76127", "Naval Air Station Jrb|TX|0"},
      {u"96103", "Blairsden Graeagle|CA|0"},
      {u"23085", "King And Queen Court Hous|VA|0"},
      // The air force base stands between the codes of the city.
      {u"29403", "Charleston|SC|0"},
      {u"29404", "Charleston Afb|SC|0"},
      {u"29405", "Charleston|SC|0"},
      {u"29406", "Charleston|SC|0"},
      // Other lengths go by their first two characters and last three digits.
      {u"123", "Nassau|NY|0"},
      {u"1001", "New York|NY|0"},
      {u"1234567", "Pine Plains|NY|0"},
      {u"000000000000000000000401", "Pleasantville|NY|914"},
      {u"2147483647", "Mcdaniel|MD|0"},
      {u"041", "||0"},
      {u"10", "||0"},
      // Under 39 and 73 the whole number chooses the state.
      {u"3901", "Atlanta|MS|0"},
      {u"399901", "Atlanta|MS|0"},
      {u"7301", "Austin|OK|0"},
      {u"730344", "Austin|OK|0"},
      // No prefix: nothing is converted, so nothing fails.
      {u"", "||0"},
      {u"   ", "||0"},
      {u"5", "||0"},
      {u"ab", "||0"},
      {u"1 0021", "||0"},
      {u"-10021", "||0"},
      {u"\t10021", "||0"},
      {u"\uFF11\uFF10021", "||0"},
  };
  for (const Case& row : cases) {
    ZipLookup lookup = AbbreviatingLookup();
    lookup.LoadZipCode(u"00501");
    lookup.LoadZipCode(row.text);
    CAPTURE(Narrow(row.text));
    CHECK(Answer(lookup) == row.expected);
  }
}

TEST_CASE("a text that cannot be converted fails and changes nothing") {
  const Case cases[] = {
      {u"12abc", "Type mismatch"},
      {u"10021-1234", "Type mismatch"},
      {u"12.5", "Type mismatch"},
      {u"10 021", "Type mismatch"},
      {u"10021\t", "Type mismatch"},
      {u"10021\0"sv, "Type mismatch"},
      {u"99999999999x", "Type mismatch"},
      {u"2147483648", "Overflow"},
      {u"4294977317", "Overflow"},            // 10021, if it wrapped at 32 bits.
      {u"18446744073709561637", "Overflow"},  // The same at 64 bits.
  };
  ZipLookup lookup = AbbreviatingLookup();
  lookup.LoadZipCode(u"00501");
  for (const Case& row : cases) {
    CAPTURE(Narrow(row.text));
    CHECK_THROWS_WITH_AS(lookup.LoadZipCode(row.text), std::string(row.expected).c_str(),
                         ConversionError);
    CHECK(Answer(lookup) == "Holtsville|NY|516");
  }
}

TEST_CASE("only -1 abbreviates the state") {
  const struct {
    TextView text;
    Boolean abbreviated;
    std::string_view state;
  } cases[] = {
      {u"10021", kTrue, "NY"},
      {u"10021", kFalse, "New York"},
      {u"10021", 1, "New York"},
      {u"20001", kFalse, "District of Columbia"},
      {u"96941", kFalse, "Federated States of Micronesia"},
      {u"09007", kTrue, "AE"},
      {u"09007", kFalse, ""},
  };
  ZipLookup lookup;
  for (const auto& row : cases) {
    lookup.LoadZipCode(row.text);
    lookup.SetStateAbbreviated(row.abbreviated);
    CHECK(lookup.StateAbbreviated() == row.abbreviated);
    CHECK(Narrow(lookup.State()) == row.state);
  }
}

TEST_CASE("every character but the ten digits is a mismatch, wherever it stands in a number") {
  // Each position of each length gets every low byte under high bytes that a digit has, that
  // differ from its own by one bit, or that are large. A lookup reads the last three digits of a
  // five-digit code on a way of its own, so it reads each such text too.
  const Text digits = u"123456789";
  for (std::size_t length = 1; length <= digits.size(); ++length) {
    for (std::size_t position = 0; position < length; ++position) {
      Text text = digits.substr(0, length);
      for (const unsigned high : {0x00, 0x01, 0x30, 0x80, 0xFF}) {
        for (unsigned low = 0; low <= 0xFF; ++low) {
          text[position] = static_cast<char16_t>(high << 8 | low);
          if (text[position] == u' ' && (position == 0 || position + 1 == length)) continue;
          CAPTURE(Narrow(text));
          if (IsDigit(text[position])) {
            REQUIRE(ToInteger(text) == std::stoi(Narrow(text)));
          } else {
            REQUIRE_THROWS_WITH_AS(ToInteger(text), "Type mismatch", ConversionError);
          }
          if (length == 5 && position >= 2) {
            ZipLookup lookup;
            if (IsDigit(text[position])) {
              REQUIRE_NOTHROW(lookup.LoadZipCode(text));
            } else {
              REQUIRE_THROWS_WITH_AS(lookup.LoadZipCode(text), "Type mismatch", ConversionError);
            }
          }
        }
      }
    }
  }
}

TEST_CASE("a number's decimal text fills its buffer at most") {
  const struct {
    std::int16_t value;
    std::string_view text;
  } cases[] = {{0, "0"},         {9, "9"},   {10, "10"},   {516, "516"},
               {32767, "32767"}, {-1, "-1"}, {-10, "-10"}, {-32768, "-32768"}};
  for (const auto& row : cases) {
    const DecimalText text(row.value);
    CHECK(Narrow(text) == row.text);
  }
}

TEST_CASE("setting StateAbbreviated notifies once, and keeps the value if that fails") {
  std::vector<Text> names;
  ZipLookup lookup([&](TextView name) {
    names.emplace_back(name);
    throw std::runtime_error("refused");
  });
  lookup.RestoreStateAbbreviated(1);
  CHECK_THROWS_WITH(lookup.SetStateAbbreviated(kTrue), "refused");
  CHECK(lookup.StateAbbreviated() == kTrue);
  CHECK(names == std::vector<Text>{u"StateAbbreviated"});
}

}  // namespace
}  // namespace wendmoor::test
