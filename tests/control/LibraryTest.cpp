// The file itself, its class factory and its lifetime.
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tests/control/Host.h"

namespace wendmoor::test {
namespace {

// The handle of a loaded module is its base address, so a relative virtual address from the
// image's headers becomes a pointer by adding it. This holds for the mapped image, not for the raw
// bytes of the file, where sections lie at other offsets.
template <class T>
const T* At(HMODULE module, DWORD offset) {
  return reinterpret_cast<const T*>(reinterpret_cast<const char*>(module) + offset);
}

// The DOS header sits at offset 0, and its e_lfanew field says where the NT headers begin. The
// 32-bit layout is assumed: in a 64-bit image the data directories lie further on.
const IMAGE_NT_HEADERS32& Headers(HMODULE module) {
  return *At<IMAGE_NT_HEADERS32>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
}

// The entry is one of the IMAGE_DIRECTORY_ENTRY constants. A directory that the image lacks has
// address 0, which gives the start of the image and not a null.
template <class T>
const T* Directory(HMODULE module, int entry) {
  return At<T>(module, Headers(module).OptionalHeader.DataDirectory[entry].VirtualAddress);
}

TEST_CASE_FIXTURE(Host,
                  "the library is small, stripped, has four exports and imports only Windows") {
  WIN32_FILE_ATTRIBUTE_DATA file = {};
  REQUIRE(GetFileAttributesExW(BuiltControl().c_str(), GetFileExInfoStandard, &file));
  CHECK(file.nFileSizeLow <= 640 * 1024);
  CHECK(Headers(module()).FileHeader.NumberOfSymbols == 0);
  // A pointer for each of the 42,842 names would need as many relocations when the library loads.
  CHECK(Headers(module()).OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_BASERELOC].Size <
        16 * 1024);

  const auto* exports = Directory<IMAGE_EXPORT_DIRECTORY>(module(), IMAGE_DIRECTORY_ENTRY_EXPORT);
  CHECK(std::string(At<char>(module(), exports->Name)) == "Wendmoor.ocx");
  // Equal counts of functions and names leave no room for an export by ordinal alone.
  CHECK(exports->NumberOfFunctions == 4);
  CHECK(exports->NumberOfNames == 4);
  WORD ordinal = 0;
  for (const char* name :
       {"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer", "DllUnregisterServer"}) {
    // The increment comes first, so the ordinals run from 1 for DllCanUnloadNow to 4 for
    // DllUnregisterServer, in the order of the list.
    FARPROC function = GetProcAddress(module(), MAKEINTRESOURCEA(++ordinal));
    // The null test is needed because two failed lookups would also compare equal.
    CHECK((function && function == GetProcAddress(module(), name)));
  }

  const std::set<std::string> windows = {"ADVAPI32.dll", "COMCTL32.DLL", "GDI32.dll",
                                         "KERNEL32.dll", "msvcrt.dll",   "ole32.dll",
                                         "OLEAUT32.dll", "SHELL32.dll",  "USER32.dll"};
  // The import table has no count: it ends with a descriptor of zeros, whose null Name stops the
  // loop.
  for (const auto* library =
           Directory<IMAGE_IMPORT_DESCRIPTOR>(module(), IMAGE_DIRECTORY_ENTRY_IMPORT);
       library->Name; ++library) {
    const std::string name = At<char>(module(), library->Name);
    CHECK_MESSAGE(windows.contains(name), name);
  }
}

TEST_CASE("the version resource") {
  std::vector<char> block(GetFileVersionInfoSizeW(BuiltControl().c_str(), nullptr));
  REQUIRE(GetFileVersionInfoW(BuiltControl().c_str(), 0, block.size(), block.data()));
  // The pointer returned leads into the block and is no copy, so it is good only while the block
  // lives.
  const auto query = [&](const std::wstring& path) {
    void* value = nullptr;
    UINT size = 0;
    REQUIRE(VerQueryValueW(block.data(), path.c_str(), &value, &size));
    return value;
  };

  const auto& fixed = *static_cast<VS_FIXEDFILEINFO*>(query(L"\\"));
  // Each half holds two 16-bit numbers: 0x10001 is major 1 and minor 1, and the low half of 0
  // makes it 1.1.0.0. The texts below spell the same version as 1.01.
  CHECK((fixed.dwFileVersionMS == 0x10001 && fixed.dwFileVersionLS == 0));
  CHECK((fixed.dwProductVersionMS == 0x10001 && fixed.dwProductVersionLS == 0));
  CHECK((fixed.dwFileOS == VOS__WINDOWS32 && fixed.dwFileType == VFT_DLL));

  const std::pair<const wchar_t*, const char*> texts[] = {
      {L"CompanyName", " "},
      {L"LegalCopyright", "Copyright (C) 2026 The Wendmoor authors"},
      {L"ProductName", "Wendmoor"},
      {L"FileVersion", "1.01"},
      {L"ProductVersion", "1.01"},
      {L"InternalName", "Wendmoor"},
      {L"OriginalFilename", "Wendmoor.ocx"},
      {L"OLESelfRegister", ""},
  };
  // Starting from the head of the block lets the first text pass. From then on each text must lie
  // at a higher address than the one before, so the order of the strings in the resource is
  // checked as well as their content.
  const void* previous = block.data();
  for (const auto& [name, expected] : texts) {
    const void* text = query(std::wstring(L"\\StringFileInfo\\040904B0\\") + name);
    CHECK(Narrow(static_cast<const wchar_t*>(text)) == std::string(expected));
    CHECK(text > previous);
    previous = text;
  }
}

TEST_CASE_FIXTURE(Host, "the toolbox bitmap is blue on light grey, 16 by 15") {
  // The same number follows the path in the ToolboxBitmap32 entry that RegistrationTest.cpp
  // expects.
  HRSRC resource = FindResourceW(module(), MAKEINTRESOURCEW(30000), RT_BITMAP);
  REQUIRE(resource);
  // A bitmap resource has no file header: it begins with the BITMAPINFOHEADER itself.
  const auto* header =
      static_cast<BITMAPINFOHEADER*>(LockResource(LoadResource(module(), resource)));
  REQUIRE((header->biWidth == 16 && header->biHeight == 15));
  REQUIRE((header->biBitCount == 24 && header->biCompression == BI_RGB));
  std::set<COLORREF> colors;
  // At 24 bits without compression there is no palette, so the pixels follow the header directly.
  // A row takes 16 * 3 = 48 bytes, already a multiple of 4, so no padding breaks up the run of 240
  // pixels. This is why the size and format above are required and not just checked.
  for (const RGBTRIPLE& pixel :
       std::span(reinterpret_cast<const RGBTRIPLE*>(header + 1), 16 * 15)) {
    colors.insert(RGB(pixel.rgbtRed, pixel.rgbtGreen, pixel.rgbtBlue));
  }
  CHECK(colors == std::set<COLORREF>{RGB(0, 0, 255), RGB(192, 192, 192)});
}

TEST_CASE_FIXTURE(Host, "what the library cannot create gets its standard error and a null") {
  void* object = Garbage();
  // Hands back what the last call left and puts Garbage() in its place, so a null seen after the
  // next call was written by that call.
  const auto cleared = [&] { return std::exchange(object, Garbage()) == nullptr; };
  CHECK(GetClassObject(IID_IStream, IID_IClassFactory, &object) == CLASS_E_CLASSNOTAVAILABLE);
  CHECK(cleared());
  CHECK(GetClassObject(CLSID_Wendmoor, IID_IStream, &object) == E_NOINTERFACE);
  CHECK(cleared());
  CHECK(Factory()->CreateInstance(nullptr, IID_IStream, &object) == E_NOINTERFACE);
  CHECK(cleared());
  // The factory stands in as the outer object because any IUnknown will do. Even a request for
  // IUnknown is refused when there is an outer object.
  CHECK(Factory()->CreateInstance(Factory().Get(), IID_IUnknown, &object) == CLASS_E_NOAGGREGATION);
  CHECK(cleared());

  CHECK(GetClassObject(CLSID_Wendmoor, IID_IClassFactory, nullptr) == E_POINTER);
  CHECK(Factory()->CreateInstance(nullptr, IID_IUnknown, nullptr) == E_POINTER);
  CHECK(Create()->QueryInterface(IID_IUnknown, nullptr) == E_POINTER);
}

TEST_CASE_FIXTURE(Host, "an instance, a factory and a lock each keep the library loaded") {
  CHECK(CanUnload());
  for (const bool instance : {true, false}) {
    ComPtr<IUnknown> held = instance ? QueryFor<IUnknown>(Create()) : QueryFor<IUnknown>(Factory());
    // The check before the loop found nothing that keeps the library, so this answer is due to the
    // object held here.
    CHECK(Call("DllCanUnloadNow") == S_FALSE);
    held.Reset();
    CHECK(CanUnload());
  }
  CHECK(Factory()->LockServer(TRUE) == S_OK);
  CHECK(!CanUnload());
  CHECK(Factory()->LockServer(FALSE) == S_OK);
  CHECK(CanUnload());
}

TEST_CASE_FIXTURE(Host, "unlocking more than was locked lets go of nothing") {
  const auto control = Create();
  const auto factory = Factory();
  CHECK(factory->LockServer(TRUE) == S_OK);
  CHECK(factory->LockServer(FALSE) == S_OK);
  CHECK(factory->LockServer(FALSE) == E_UNEXPECTED);
  CHECK(factory->LockServer(FALSE) == E_UNEXPECTED);
  // Two unlocks too many would bring a count shared with these two objects from 2 to 0, and the
  // answer here would then be S_OK.
  CHECK(Call("DllCanUnloadNow") == S_FALSE);  // The instance and the factory are still held.
  CHECK(Load(control, "10021") == S_OK);
}

}  // namespace
}  // namespace wendmoor::test
