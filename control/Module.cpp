#include "control/Module.h"

#include <atomic>

#include "control/Errors.h"

// The linker's name for the start of this library, which is also its handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;  // NOLINT(bugprone-reserved-identifier)

namespace wendmoor {
namespace {

// Shared by all apartments.
constinit std::atomic<long> objects = 0;
constinit std::atomic<long> server_locks = 0;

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
bool ModuleLock::AnyHeld() { return objects > 0 || server_locks > 0; }

void LockServer() { ++server_locks; }

bool UnlockServer() {
  long held = server_locks;
  do {
    if (held == 0) return false;
  } while (!server_locks.compare_exchange_weak(held, held - 1));
  return true;
}

}  // namespace wendmoor
