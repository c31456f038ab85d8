#include "tests/control/Host.h"

namespace wendmoor::test {
namespace {

template <class Function>
Function* Export(HMODULE module, const char* name) {
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

std::string Narrow(std::wstring_view text) {
  std::string narrow(text.size() * 3, '\0');
  narrow.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                    narrow.data(), static_cast<int>(narrow.size()), nullptr,
                                    nullptr));
  return narrow;
}

std::string Take(BSTR text) {
  const Bstr owner(text);
  return Narrow({text, SysStringLen(text)});
}

Bstr MakeBstr(std::string_view text) {
  const std::wstring wide(text.begin(), text.end());
  return Bstr(SysAllocStringLen(wide.data(), wide.size()));
}

Variant TextVariant(std::string_view text) {
  Variant variant;
  variant.vt = VT_BSTR;
  variant.bstrVal = MakeBstr(text).release();
  return variant;
}

Variant ShortVariant(VARTYPE type, short value) {
  Variant variant;
  variant.vt = type;
  variant.iVal = value;
  return variant;
}

std::filesystem::path BuiltControl() {
  wchar_t program[MAX_PATH];
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  return std::filesystem::path(program).replace_filename(L"Wendmoor.ocx");
}

std::filesystem::path ControlInAwkwardFolder() {
  std::filesystem::path copy =
      std::filesystem::temp_directory_path() / L"Zip c\u00F6des \u90F5\u4FBF" / L"Wendmoor.ocx";
  CreateDirectoryW(copy.parent_path().c_str(), nullptr);
  REQUIRE(CopyFileW(BuiltControl().c_str(), copy.c_str(), FALSE));
  return copy;
}

Host::Host(const std::filesystem::path& path) : module_(LoadLibraryW(path.c_str())) {
  REQUIRE(module_);
  REQUIRE(SUCCEEDED(OleInitialize(nullptr)));
}

Host::~Host() {
  CHECK(CanUnload());
  OleUninitialize();
  FreeLibrary(module_);
}

HRESULT Host::Call(const char* name) const {
  return Export<decltype(DllCanUnloadNow)>(module_, name)();
}

HRESULT Host::GetClassObject(REFCLSID clsid, REFIID iid, void** object) const {
  return Export<decltype(DllGetClassObject)>(module_, "DllGetClassObject")(clsid, iid, object);
}

ComPtr<IClassFactory> Host::Factory() const {
  ComPtr<IClassFactory> factory;
  REQUIRE(GetClassObject(CLSID_Wendmoor, IID_PPV_ARGS(factory.GetAddressOf())) == S_OK);
  return factory;
}

ComPtr<_Wendmoor> Host::Create() const {
  ComPtr<_Wendmoor> control;
  REQUIRE(Factory()->CreateInstance(nullptr, IID_PPV_ARGS(control.GetAddressOf())) == S_OK);
  return control;
}

HRESULT Load(const ComPtr<_Wendmoor>& control, std::string_view zip_code) {
  const Bstr text = MakeBstr(zip_code);
  BSTR passed = text.get();
  const HRESULT result = control->LoadZipCode(&passed);
  REQUIRE(passed == text.get());
  REQUIRE(Narrow({passed, SysStringLen(passed)}) == zip_code);
  return result;
}

std::string Answer(const ComPtr<_Wendmoor>& control) {
  BSTR city = nullptr;
  BSTR state = nullptr;
  BSTR area_code = nullptr;
  REQUIRE(control->City(&city) == S_OK);
  REQUIRE(control->State(&state) == S_OK);
  REQUIRE(control->AreaCode(&area_code) == S_OK);
  return Take(city) + '|' + Take(state) + '|' + Take(area_code);
}

VARIANT_BOOL Abbreviated(const ComPtr<_Wendmoor>& control) {
  VARIANT_BOOL value = 7;
  REQUIRE(control->get_StateAbbreviated(&value) == S_OK);
  return value;
}

}  // namespace wendmoor::test
