/*
 * Reads the city list into a map at the first use and answers later calls from that map.
 */
#include "tests/CityList.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace wendmoor::test {

const std::map<std::string, std::string>& CityList() {
  static const auto list = [] {
    std::ifstream file{std::filesystem::path(u8"" CITY_LIST)};
    std::string line;
    // The first line is not stored as a row.
    if (!std::getline(file, line)) throw std::runtime_error("cannot read " CITY_LIST);
    std::map<std::string, std::string> rows;
    while (std::getline(file, line)) rows[line.substr(0, 5)] = line.substr(6);
    return rows;
  }();
  return list;
}

std::string ListedCity(const std::string& code) {
  const auto row = CityList().find(code);
  return row == CityList().end() ? "" : row->second;
}

// The added 100,000 keeps the leading zeros: 501 becomes "100501", and dropping the first
// character leaves "00501".
std::string FiveDigits(int code) { return std::to_string(100'000 + code).substr(1); }

}  // namespace wendmoor::test
