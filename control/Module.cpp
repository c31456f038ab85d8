#include "control/Module.h"

#include <atomic>

#include "control/Counts.h"
#include "control/Errors.h"

// The linker's name for the start of this library, which is also its handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;  // NOLINT(bugprone-reserved-identifier)

namespace wendmoor {
namespace {

// Shared by all apartments.
constinit std::atomic<long> objects = 0;
// A host may lock as often as it likes: at the largest count, the library stays loaded for good.
constinit SaturatingCount<ULONG> server_locks;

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

void ModuleLock::Add() { ++objects; }
void ModuleLock::Remove() { --objects; }
bool ModuleLock::AnyHeld() { return objects > 0 || server_locks.Get() > 0; }

void LockServer() { server_locks.Add(); }

bool UnlockServer() { return server_locks.Remove().has_value(); }

}  // namespace wendmoor
