#include "control/Module.h"

#include <atomic>

#include "control/Errors.h"

// The linker's name for the start of this library, which is also its handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;  // NOLINT(bugprone-reserved-identifier)

namespace wendmoor {
namespace {

constinit std::atomic<long> locks = 0;  // Shared by all apartments.

}  // namespace

HINSTANCE ModuleHandle() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

std::wstring ModulePath() {
  std::wstring path(UNICODE_STRING_MAX_CHARS + 1, L'\0');
  path.resize(CheckWin32(GetModuleFileNameW(ModuleHandle(), path.data(), path.size())));
  return path;
}

ComPtr<ITypeInfo> LoadTypeInfo(REFGUID guid) {
  ComPtr<ITypeLib> library;
  Check(LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, &library));
  ComPtr<ITypeInfo> info;
  Check(library->GetTypeInfoOfGuid(guid, &info));
  return info;
}

void ModuleLock::Add() { ++locks; }
void ModuleLock::Remove() { --locks; }
bool ModuleLock::AnyHeld() { return locks > 0; }

}  // namespace wendmoor
