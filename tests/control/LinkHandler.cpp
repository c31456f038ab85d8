// Stands in for a browser. Usage: link_handler FILE ADDRESS
// Writes the address and the long name of the working folder to FILE, in UTF-16.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

int wmain(int count, wchar_t** arguments) {
  if (count != 3) return 2;
  wchar_t folder[MAX_PATH] = {};
  GetLongPathNameW(std::filesystem::current_path().c_str(), folder, MAX_PATH);
  const std::wstring report = std::wstring(arguments[2]) + L" in " + folder;
  std::ofstream file(arguments[1], std::ios::binary);
  file.write(reinterpret_cast<const char*>(report.data()), static_cast<int>(2 * report.size()));
  return file ? 0 : 1;
}
