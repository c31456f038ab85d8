// IUnknown, written once.
#pragma once

#include <initializer_list>
#include <utility>

#include "control/Counts.h"
#include "control/Module.h"
#include "control/Owners.h"

namespace wendmoor {

// One row of an object's table of interfaces.
struct Offer {
  const IID& iid;
  IUnknown* pointer;
};

template <class Interface>
Offer As(Interface* object) {
  return {__uuidof(Interface), object};
}

// Answers QueryInterface from a table. Its first row is also the object's identity.
inline HRESULT Query(REFIID iid, void** object, std::initializer_list<Offer> offers) {
  if (!object) return E_POINTER;
  *object = nullptr;
  for (const Offer& offer : offers) {
    if (iid == offer.iid || iid == IID_IUnknown) {
      offer.pointer->AddRef();
      *object = offer.pointer;
      return S_OK;
    }
  }
  return E_NOINTERFACE;
}

// Counts the references of an object made of `Pieces`. The lock comes first, to be dropped last.
// A host that takes more references than the count can hold keeps the object for good.
template <class... Pieces>
class ComObject : protected ModuleLock, public Pieces... {
 public:
  STDMETHODIMP_(ULONG) AddRef() final { return references_.Add(); }

  STDMETHODIMP_(ULONG) Release() final {
    const auto left = references_.Remove();
    if (!left) return 0;  // Nothing was held: it was never handed out.
    if (*left > 0) return *left;
    references_.Set(1);  // What we let go of may call back, and must not delete us a second time.
    OnLastRelease();
    delete this;
    return 0;
  }

 protected:
  virtual ~ComObject() = default;

  // Runs while the object is still whole.
  virtual void OnLastRelease() {}

 private:
  SaturatingCount<ULONG> references_;
};

// To hold across any call out to a host, which may release the object meanwhile: the object then
// goes only once the host's call into it has returned, and the library stays loaded until then.
template <class Interface>
[[nodiscard]] ComPtr<Interface> KeepAlive(Interface* object) {
  return object;
}

// Asks a host's object for one of its interfaces. A success that gives no pointer gives no
// interface, and what a failure leaves in the pointer is not ours to release.
template <class Interface>
ComPtr<Interface> Ask(IUnknown& object, REFIID iid = __uuidof(Interface)) {
  ComPtr<Interface> found;
  if (FAILED(object.QueryInterface(iid, reinterpret_cast<void**>(found.GetAddressOf())))) {
    *found.GetAddressOf() = nullptr;
  }
  return found;
}

template <class Object, class... Arguments>
ComPtr<Object> Make(Arguments&&... arguments) {
  return new Object(std::forward<Arguments>(arguments)...);
}

}  // namespace wendmoor
