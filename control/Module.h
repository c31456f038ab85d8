// The loaded library, and what it says of its one class.
#pragma once

#include <windows.h>

#include <string>

#include "control/Owners.h"

namespace wendmoor {

inline constexpr wchar_t kProgId[] = L"Wendlore.Wendmoor";

inline constexpr DWORD kMiscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE |
                                     OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE |
                                     OLEMISC_INVISIBLEATRUNTIME | OLEMISC_SETCLIENTSITEFIRST;

HINSTANCE ModuleHandle();
std::wstring ModulePath();

// A description from the library's own resource, so that it needs no registration.
ComPtr<ITypeInfo> LoadTypeInfo(REFGUID guid);

// Keeps the library loaded for as long as it lives. Every COM object is one.
class ModuleLock {
 public:
  ModuleLock() { Add(); }
  ModuleLock(const ModuleLock&) = delete;
  ModuleLock& operator=(const ModuleLock&) = delete;
  ~ModuleLock() { Remove(); }

  // While any object or lock is held, the library must stay.
  static bool AnyHeld();

 private:
  static void Add();
  static void Remove();
};

// The locks that a host takes through IClassFactory::LockServer. They are counted apart from the
// objects, so that unlocking more often than locking cannot let the library go under an object.
void LockServer();
bool UnlockServer();  // False, and nothing changed, when no lock is held.

}  // namespace wendmoor
