#include "tests/control/Host.h"

namespace wendmoor::test {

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

std::string Describe(const RECT& rect) {
  return std::to_string(rect.left) + ',' + std::to_string(rect.top) + " to " +
         std::to_string(rect.right) + ',' + std::to_string(rect.bottom);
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

std::filesystem::path BuiltControl() {
  wchar_t program[MAX_PATH];
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  return std::filesystem::path(program).replace_filename(L"Wendmoor.ocx");
}

std::filesystem::path AwkwardFolder() {
  return std::filesystem::temp_directory_path() / L"Zip c\u00F6des \u90F5\u4FBF";
}

std::filesystem::path ControlInAwkwardFolder() {
  std::filesystem::path copy = AwkwardFolder() / L"Wendmoor.ocx";
  CreateDirectoryW(AwkwardFolder().c_str(), nullptr);
  REQUIRE(CopyFileW(BuiltControl().c_str(), copy.c_str(), FALSE));
  return copy;
}

Window MakeWindow(DWORD style) {
  Window window(CreateWindowExW(0, L"Static", L"Form", WS_OVERLAPPEDWINDOW | style, 0, 0, 200, 100,
                                nullptr, nullptr, nullptr, nullptr));
  REQUIRE(window);
  return window;
}

// Wine's GetGuiResources always answers 0, so this tries every index of the handle table.
int CountGdiObjects() {
  int count = 0;
  for (UINT_PTR index = 1; index <= 0xFFFF; ++index) {
    count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
  }
  return count;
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

HRESULT InvokeWith(IDispatch& control, DISPID id, WORD flags, VARIANT argument) {
  DISPID put = DISPID_PROPERTYPUT;
  const bool is_put = flags == DISPATCH_PROPERTYPUT;
  DISPPARAMS arguments = {&argument, is_put ? &put : nullptr, 1, is_put ? 1U : 0U};
  return control.Invoke(id, IID_NULL, 0, flags, &arguments, nullptr, nullptr, nullptr);
}

}  // namespace wendmoor::test
