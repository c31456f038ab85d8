// What a host does to reach the control, for all the tests.
#pragma once

#include <doctest/doctest.h>
#include <olectl.h>

#include <filesystem>
#include <string>

#include "Wendlore.h"
#include "control/Owners.h"
#include "control/Variant.h"

namespace wendmoor::test {

using Bstr = Owned<BSTR, SysFreeString>;

// The members' dispatch ids, spelled out, because hosts keep them: a changed id must fail a test.
constexpr DISPID kCity = 0x60030001;
constexpr DISPID kAreaCode = 0x60030002;
constexpr DISPID kState = 0x60030003;
constexpr DISPID kLoadZipCode = 0x60030004;
constexpr DISPID kStateAbbreviated = 0x68030000;

std::string Narrow(std::wstring_view text);
std::string Take(BSTR text);  // Narrows and frees.
std::string Describe(const RECT& rect);
Bstr MakeBstr(std::string_view text);

Variant TextVariant(std::string_view text);

std::filesystem::path BuiltControl();

// A folder whose name has blanks, and letters that no one ANSI code page holds.
std::filesystem::path AwkwardFolder();
std::filesystem::path ControlInAwkwardFolder();  // Puts a copy there.

template <class Function>
Function* Export(HMODULE module, const char* name) {
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// A top-level window of the host's.
using Window = Owned<HWND, DestroyWindow>;
Window MakeWindow(DWORD style = WS_VISIBLE);

int CountGdiObjects();

// A single-threaded apartment with the control's library loaded. At the end of the test nothing
// may keep the library from unloading.
class Host {
 public:
  explicit Host(const std::filesystem::path& path = BuiltControl());
  Host(const Host&) = delete;
  ~Host();

  HMODULE module() const { return module_; }

  // Calls one of the exports that take no argument.
  HRESULT Call(const char* name) const;
  bool CanUnload() const { return Call("DllCanUnloadNow") == S_OK; }
  HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object) const;

  ComPtr<IClassFactory> Factory() const;
  ComPtr<_Wendmoor> Create() const;

 private:
  HMODULE module_;
};

template <class Interface, class Object>
ComPtr<Interface> QueryFor(const ComPtr<Object>& object) {
  ComPtr<Interface> result;
  REQUIRE(object->QueryInterface(IID_PPV_ARGS(result.GetAddressOf())) == S_OK);
  return result;
}

// A value for an out-parameter that the control must overwrite.
template <class T = void>
T* Garbage() {
  static char byte;
  return reinterpret_cast<T*>(&byte);
}

// Through the function table.
HRESULT Load(const ComPtr<_Wendmoor>& control, std::string_view zip_code);
std::string Answer(const ComPtr<_Wendmoor>& control);  // "city|state|area code"
VARIANT_BOOL Abbreviated(const ComPtr<_Wendmoor>& control);

// Through IDispatch, with one argument: a method's, or the value that a put gives.
HRESULT InvokeWith(IDispatch& control, DISPID id, WORD flags, VARIANT argument);

}  // namespace wendmoor::test
