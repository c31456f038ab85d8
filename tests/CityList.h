// The city list read at run time, so that nothing is shared with the tables under test.
#pragma once

#include <map>
#include <string>

namespace wendmoor::test {

// Five-digit code to city.
const std::map<std::string, std::string>& CityList();

// The city of a five-digit code; empty when the list lacks it.
std::string ListedCity(const std::string& code);

// FiveDigits(501) is "00501".
std::string FiveDigits(int code);

}  // namespace wendmoor::test
