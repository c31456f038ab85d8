/*
 * Checks what DllRegisterServer and DllUnregisterServer add to and remove from HKEY_CLASSES_ROOT.
 * Key trees are read into one flat map and compared with the map expected for a library at a given
 * path, so a missing, a changed and an extra entry all fail the same comparison. The cases work on
 * the same keys, so each one ends by checking that none of the control's keys are left. One case
 * also starts a script in another process, which has to find the control through the registry
 * alone.
 */
#include <map>
#include <string>

#include "tests/control/Host.h"

namespace wendmoor::test {
namespace {

// Spelled out, because hosts keep them: a changed identifier must fail here.
const std::string kLibrary = "{2A2BB1F9-16CB-4E21-B53D-C86000B5280B}";
const std::string kClass = "{F2510D5A-DC2F-46E8-BFB4-95B5F517A18B}";
// The keys here are relative to HKEY_CLASSES_ROOT. They are built from the identifiers above,
// which must stay ahead of them because constants in a file are initialized in order.
const std::string kClassKey = "CLSID\\" + kClass;
const std::string kDualKey = "Interface\\{14E46653-F49E-4763-9FEA-F90E98BF9A79}";
const std::string kEventsKey = "Interface\\{9B374ACF-F064-4B0F-85BC-CF6A19548F97}";
const std::string kLibraryKey = "TypeLib\\" + kLibrary;

// "key" to its default value, and "key:name" to a named one.
using Entries = std::map<std::string, std::string>;

// Adds a key, its values and, by calling itself, all its subkeys to the map. A key that cannot be
// opened adds nothing, so an empty map means that none of the roots was found.
void Collect(const std::string& path, Entries& entries) {  // NOLINT(misc-no-recursion)
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  const Owned<HKEY, RegCloseKey> owner(key);
  // Naming the entry is enough to insert it with an empty text. A key without a default value is
  // thus still listed, and an empty key left behind is noticed.
  entries[path];
  for (DWORD index = 0;; ++index) {
    wchar_t name[MAX_PATH];
    wchar_t value[MAX_PATH] = {};
    // Both sizes are overwritten by the call and have to be set again on each round. The first
    // counts characters, the second bytes.
    DWORD name_size = MAX_PATH;
    DWORD value_size = sizeof value;
    if (RegEnumValueW(key, index, name, &name_size, nullptr, nullptr,
                      reinterpret_cast<BYTE*>(value), &value_size) != ERROR_SUCCESS)
      break;
    // The default value comes with an empty name, so its text replaces the empty one inserted
    // above.
    entries[name_size ? path + ':' + Narrow(name) : path] = Narrow(value);
  }
  char subkey[MAX_PATH];
  for (DWORD index = 0; RegEnumKeyA(key, index, subkey, MAX_PATH) == ERROR_SUCCESS; ++index) {
    Collect(path + '\\' + subkey, entries);
  }
}

Entries Registered() {
  Entries entries;
  for (const std::string& key :
       {std::string("Wendlore.Wendmoor"), kClassKey, kDualKey, kEventsKey, kLibraryKey}) {
    Collect(key, entries);
  }
  return entries;
}

// The path appears three times: as the server, before the number of the toolbox bitmap, and as the
// win32 file of the type library. Keys without a default value stand here with an empty text, as
// Collect lists them.
Entries Expected(const std::string& path) {
  return {
      {"Wendlore.Wendmoor", "Wendlore.Wendmoor"},
      {"Wendlore.Wendmoor\\CLSID", kClass},
      {kClassKey, "Wendlore.Wendmoor"},
      {kClassKey + "\\ProgID", "Wendlore.Wendmoor"},
      {kClassKey + "\\InprocServer32", path},
      {kClassKey + "\\InprocServer32:ThreadingModel", "Apartment"},
      {kClassKey + "\\Control", ""},
      {kClassKey + "\\MiscStatus", "0"},
      {kClassKey + "\\MiscStatus\\1", "132497"},
      {kClassKey + "\\ToolboxBitmap32", path + ", 30000"},
      {kClassKey + "\\TypeLib", kLibrary},
      {kClassKey + "\\Version", "1.0"},
      {kDualKey, "_Wendmoor"},
      {kDualKey + "\\ProxyStubClsid", "{00020424-0000-0000-C000-000000000046}"},
      {kDualKey + "\\ProxyStubClsid32", "{00020424-0000-0000-C000-000000000046}"},
      {kDualKey + "\\TypeLib", kLibrary},
      {kDualKey + "\\TypeLib:Version", "1.0"},
      {kEventsKey, "__Wendmoor"},
      {kEventsKey + "\\ProxyStubClsid", "{00020420-0000-0000-C000-000000000046}"},
      {kEventsKey + "\\ProxyStubClsid32", "{00020420-0000-0000-C000-000000000046}"},
      {kEventsKey + "\\TypeLib", kLibrary},
      {kEventsKey + "\\TypeLib:Version", "1.0"},
      {kLibraryKey, ""},
      {kLibraryKey + "\\1.0", "Wend Moor v1.10 ActiveX Control"},
      {kLibraryKey + "\\1.0\\FLAGS", "2"},
      {kLibraryKey + "\\1.0\\0", ""},
      {kLibraryKey + R"(\1.0\0\win32)", path},
  };
}

// The command is taken by value because CreateProcessW may write into the buffer it is given.
DWORD ExitStatusOf(std::wstring command) {
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  REQUIRE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                         &startup, &process));
  // Closes both handles on every way out, also when the wait below fails its REQUIRE.
  const Owned<HANDLE, CloseHandle> handles[] = {{process.hProcess, {}}, {process.hThread, {}}};
  // The limit is in milliseconds, so the process has two minutes.
  REQUIRE(WaitForSingleObject(process.hProcess, 120'000) == WAIT_OBJECT_0);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  return status;
}

TEST_CASE("registering from an awkward folder serves a script, and unregistering leaves nothing") {
  const std::filesystem::path path = ControlInAwkwardFolder();
  const Host host(path);
  // Clears what an earlier run may have left, so that the comparison sees only what this
  // registration writes.
  REQUIRE(host.Call("DllUnregisterServer") == S_OK);
  REQUIRE(host.Call("DllRegisterServer") == S_OK);
  CHECK(Registered() == Expected(Narrow(path.native())));

  ComPtr<ITypeLib> library;
  // Finds the library by identifier and version, without a path. It is registered under locale 0
  // only, so a request for locale 0x0407 has to fall back to the neutral entry.
  CHECK(LoadRegTypeLib(LIBID_Wendlore, 1, 0, 0x0407, &library) == S_OK);
  const std::filesystem::path script = std::filesystem::absolute(TEST_FOLDER L"/automation.vbs");
  // The quotes keep a folder with spaces in one argument. cscript ends with 0 unless the script
  // sets a status, so 42 must come from the script itself.
  CHECK(ExitStatusOf(L"cscript //nologo \"" + script.native() + L'"') == 42);

  CHECK(host.Call("DllUnregisterServer") == S_OK);
  CHECK(Registered().empty());
  // Unregistering what is not registered counts as a success.
  CHECK(host.Call("DllUnregisterServer") == S_OK);
}

TEST_CASE_FIXTURE(Host, "unregistering leaves another version of the library alone") {
  const std::string other = kLibraryKey + "\\2.0";
  // Creates the missing keys on the way. The size is in bytes and includes the final zero: nine
  // characters and one more make 10.
  REQUIRE(RegSetKeyValueA(HKEY_CLASSES_ROOT, (other + "\\0\\win32").c_str(), nullptr, REG_SZ,
                          "Other.ocx", 10) == ERROR_SUCCESS);
  REQUIRE(Call("DllRegisterServer") == S_OK);
  CHECK(Call("DllUnregisterServer") == S_OK);

  Entries left;
  Collect(kLibraryKey, left);
  // The key of the library itself has to stay, as the parent of version 2.0, while version 1.0
  // below it is gone.
  CHECK(left == Entries{{kLibraryKey, ""},
                        {other, ""},
                        {other + "\\0", ""},
                        {other + "\\0\\win32", "Other.ocx"}});
  REQUIRE(RegDeleteTreeA(HKEY_CLASSES_ROOT, other.c_str()) == ERROR_SUCCESS);
  // With the other version removed, nothing is left below the library's key, and this call has to
  // take away that key too.
  CHECK(Call("DllUnregisterServer") == S_OK);
  CHECK(Registered().empty());
}

TEST_CASE_FIXTURE(Host, "a write that fails is reported and leaves no half-registration") {
  // The library's key must not exist yet: RegCreateKeyExA would just open it and ignore the
  // volatile option.
  REQUIRE(Call("DllUnregisterServer") == S_OK);
  // A volatile key refuses lasting subkeys, and this one is written last.
  HKEY obstacle = nullptr;
  REQUIRE(RegCreateKeyExA(HKEY_CLASSES_ROOT, kLibraryKey.c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                          KEY_READ, nullptr, &obstacle, nullptr) == ERROR_SUCCESS);
  // Closing the handle does not delete the key, which remains in the way of the registration.
  RegCloseKey(obstacle);
  CHECK(Call("DllRegisterServer") == HRESULT_FROM_WIN32(ERROR_CHILD_MUST_BE_VOLATILE));
  // The obstacle is itself one of the keys listed, so the failed registration has to remove it
  // along with everything it wrote before.
  CHECK(Registered().empty());
}

}  // namespace
}  // namespace wendmoor::test
