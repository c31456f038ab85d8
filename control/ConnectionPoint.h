// The sinks of one outgoing interface.
#pragma once

#include <ocidl.h>

#include "control/Connections.h"

namespace wendmoor {

// A COM object of its own that lives inside its container, and so shares its reference count.
class ConnectionPoint final : public IConnectionPoint {
 public:
  using Connection = Connections<DWORD>::Connection;

  ConnectionPoint(IConnectionPointContainer& container, REFIID iid)
      : container_(container), iid_(iid) {}

  STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
  STDMETHODIMP_(ULONG) AddRef() override { return container_.AddRef(); }
  STDMETHODIMP_(ULONG) Release() override { return container_.Release(); }

  STDMETHODIMP GetConnectionInterface(IID* iid) override;
  STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
  STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
  STDMETHODIMP Unadvise(DWORD cookie) override;
  STDMETHODIMP EnumConnections(IEnumConnections** connections) override;

  REFIID iid() const { return iid_; }

  // Calls each sink once, as the list's walk finds them.
  template <class Sink>
  void ForEachSink(const auto& call) {
    connections_.ForEachSink<Sink>(call);
  }

  void ReleaseSinks() { connections_.Clear(); }

 private:
  IConnectionPointContainer& container_;
  const IID& iid_;
  Connections<DWORD> connections_;
};

}  // namespace wendmoor
