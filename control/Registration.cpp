/*
 * Writes and removes the entries under HKEY_CLASSES_ROOT by which COM and containers find the
 * control, its two interfaces and its type library. Register writes them group by group through
 * Key, which throws on the first failure; RemoveKeys then clears them all before the error goes on
 * to the caller. Unregister uses the same removal, which gathers status codes so that one stubborn
 * key does not keep the others.
 */
#include "control/Registration.h"

#include <charconv>
#include <iterator>
#include <string>

#include "Product.h"
#include "Wendlore.h"
#include "control/Errors.h"
#include "control/Module.h"
#include "control/Owners.h"
#include "control/Resource.h"

namespace wendmoor {
namespace {

constexpr wchar_t kLibraryVersion[] = L"1.0";
// Automation's type library marshaller, which learns the interface's layout from the library named
// under the interface's TypeLib key.
constexpr wchar_t kDualMarshaller[] = L"{00020424-0000-0000-C000-000000000046}";
// Automation's proxy for plain IDispatch, enough for an interface that is called through Invoke.
constexpr wchar_t kDispatchMarshaller[] = L"{00020420-0000-0000-C000-000000000046}";

// Decimal digits, as the registry keeps numbers that are written as text.
std::wstring Decimal(DWORD value) {
  // Ten digits hold the largest DWORD, 4294967295. No terminator is written, so the end pointer
  // marks the length.
  char digits[10];
  char* const end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  return {digits, end};
}

std::wstring Braced(REFGUID guid) {
  // 32 hexadecimal digits, 4 hyphens, 2 braces and the terminator.
  wchar_t text[39];
  StringFromGUID2(guid, text, std::size(text));
  return text;
}

std::wstring ClassKey() { return L"CLSID\\" + Braced(CLSID_Wendmoor); }
std::wstring InterfaceKey(REFIID iid) { return L"Interface\\" + Braced(iid); }
std::wstring LibraryKey() { return L"TypeLib\\" + Braced(LIBID_Wendlore); }
std::wstring OurLibraryKey() { return LibraryKey() + L'\\' + kLibraryVersion; }

// A key under HKEY_CLASSES_ROOT, created if need be.
class Key {
 public:
  explicit Key(const std::wstring& path) {
    HKEY key = nullptr;
    CheckStatus(RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                                &key, nullptr));
    key_.reset(key);
  }

  // Sets a value of a subkey, or of the key itself. Without a name it is the default value.
  void Set(const wchar_t* subkey, const wchar_t* value, const wchar_t* name = nullptr) const {
    // In bytes and with the terminator, as REG_SZ wants it: "1.0" gives (3 + 1) * 2 = 8.
    const DWORD size = (wcslen(value) + 1) * sizeof(wchar_t);
    // Creates the subkey if it is missing, so no caller has to open one first.
    CheckStatus(RegSetKeyValueW(key_.get(), subkey, name, REG_SZ, value, size));
  }
  void Set(const wchar_t* subkey, const std::wstring& value) const { Set(subkey, value.c_str()); }

 private:
  // Registry functions return their error instead of setting the last error. ERROR_SUCCESS becomes
  // S_OK here.
  static void CheckStatus(LSTATUS status) { Check(HRESULT_FROM_WIN32(status)); }

  Owned<HKEY, RegCloseKey> key_;
};

void RegisterControl(const std::wstring& path) {
  const Key key(ClassKey());
  key.Set(L"", kProgId);
  key.Set(L"ProgID", kProgId);
  key.Set(L"InprocServer32", path);
  // COM then calls an instance only on the thread of its apartment. State such as the change count
  // in Persistence has no lock of its own.
  key.Set(L"InprocServer32", L"Apartment", L"ThreadingModel");
  key.Set(L"Control", L"");
  // For aspects without a subkey of their own. It must agree with OleObject::GetMiscStatus, which
  // answers 0 for them.
  key.Set(L"MiscStatus", L"0");
  key.Set(L"MiscStatus\\1", Decimal(kMiscStatus));  // 1 is DVASPECT_CONTENT.
  key.Set(L"ToolboxBitmap32", path + L", " + Decimal(IDB_TOOLBOX));
  key.Set(L"TypeLib", Braced(LIBID_Wendlore));
  key.Set(L"Version", kLibraryVersion);

  const Key prog_id(kProgId);
  prog_id.Set(L"", kProgId);
  prog_id.Set(L"CLSID", Braced(CLSID_Wendmoor));
}

void RegisterInterface(REFIID iid, const wchar_t* name, const wchar_t* marshaller) {
  const Key key(InterfaceKey(iid));
  key.Set(L"", name);
  key.Set(L"ProxyStubClsid", marshaller);
  key.Set(L"ProxyStubClsid32", marshaller);
  key.Set(L"TypeLib", Braced(LIBID_Wendlore));
  key.Set(L"TypeLib", kLibraryVersion, L"Version");
}

// RegisterTypeLib would file the library under its own locale; under 0 every locale finds it.
void RegisterLibrary(const std::wstring& path) {
  const Key key(OurLibraryKey());
  key.Set(L"", L"" WENDMOOR_DESCRIPTION);
  key.Set(L"FLAGS", Decimal(LIBFLAG_FCONTROL));
  key.Set(L"0\\win32", path);
}

HRESULT FromStatus(LSTATUS status) {
  // A key that is already gone counts as removed, so unregistering twice succeeds, as does
  // clearing up after a registration that stopped halfway.
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND ? S_OK
                                                                   : HRESULT_FROM_WIN32(status);
}

// Other versions of the library may be registered beside ours: its key goes only once it is empty.
HRESULT RemoveLibraryKeyIfEmpty() {
  HKEY opened = nullptr;
  const LSTATUS status =
      RegOpenKeyExW(HKEY_CLASSES_ROOT, LibraryKey().c_str(), 0, KEY_READ, &opened);
  if (status != ERROR_SUCCESS) return FromStatus(status);
  const Owned<HKEY, RegCloseKey> key(opened);
  DWORD subkeys = 0;
  DWORD values = 0;
  const LSTATUS query = RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, &subkeys, nullptr,
                                         nullptr, &values, nullptr, nullptr, nullptr, nullptr);
  if (query != ERROR_SUCCESS) return FromStatus(query);
  if (subkeys > 0 || values > 0) return S_OK;
  // Unlike RegDeleteTreeW, this refuses a key that has subkeys, so a version registered since the
  // count was taken survives.
  return FromStatus(RegDeleteKeyW(HKEY_CLASSES_ROOT, LibraryKey().c_str()));
}

// Goes on past a key that will not go, and returns the first failure.
HRESULT RemoveKeys() {
  HRESULT result = S_OK;
  const auto note = [&](HRESULT outcome) {
    if (SUCCEEDED(result)) result = outcome;
  };
  for (const std::wstring& key : {std::wstring(kProgId), ClassKey(), InterfaceKey(IID__Wendmoor),
                                  InterfaceKey(DIID___Wendmoor), OurLibraryKey()}) {
    note(FromStatus(RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str())));
  }
  // Must follow the loop: until our version's key is gone, the library key is not empty and would
  // stay.
  note(RemoveLibraryKeyIfEmpty());
  return result;
}

}  // namespace

void Register() {
  // Outside the try, because a failure here has written nothing that would need removing.
  const std::wstring path = ModulePath();
  try {
    RegisterControl(path);
    RegisterInterface(IID__Wendmoor, L"_Wendmoor", kDualMarshaller);
    RegisterInterface(DIID___Wendmoor, L"__Wendmoor", kDispatchMarshaller);
    RegisterLibrary(path);
  } catch (...) {
    // Its result is dropped, so that the caller learns what stopped the registration.
    RemoveKeys();
    throw;
  }
}

void Unregister() { Check(RemoveKeys()); }

}  // namespace wendmoor
