// The library's four entry points, and the class factory behind them.
#include <olectl.h>

#include "control/ComObject.h"
#include "control/Errors.h"
#include "control/Registration.h"
#include "control/Wendmoor.h"

namespace wendmoor {
namespace {

// Gives COM a way to make the control and tells it when the library may be unloaded.
// DllGetClassObject makes a factory for the one class it knows, and the factory's CreateInstance
// makes the control. LockServer changes a count that DllCanUnloadNow consults along with the
// number of living objects.
class ClassFactory final : public ComObject<IClassFactory> {
 public:
  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    return Query(iid, object, {As<IClassFactory>(this)});
  }

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    return Guard([&] {
      Out(object);
      return outer ? CLASS_E_NOAGGREGATION : Make<Wendmoor>()->QueryInterface(iid, object);
    });
  }

  STDMETHODIMP LockServer(BOOL lock) override {
    if (lock) {
      // Qualified because the plain name would find this method, which hides the function that
      // counts the locks.
      wendmoor::LockServer();
      return S_OK;
    }
    return UnlockServer() ? S_OK : E_UNEXPECTED;
  }
};

}  // namespace

STDAPI DllCanUnloadNow() { return ModuleLock::AnyHeld() ? S_FALSE : S_OK; }

STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv) {
  return Guard([&] {
    Out(ppv);
    if (rclsid != CLSID_Wendmoor) return CLASS_E_CLASSNOTAVAILABLE;
    return Make<ClassFactory>()->QueryInterface(riid, ppv);
  });
}

STDAPI DllRegisterServer() { return Guard(Register); }

STDAPI DllUnregisterServer() { return Guard(Unregister); }

}  // namespace wendmoor
