// The sinks of one outgoing interface.
#pragma once

#include <ocidl.h>

#include <vector>

#include "control/Owners.h"

namespace wendmoor {

// A COM object of its own that lives inside its container, and so shares its reference count.
class ConnectionPoint final : public IConnectionPoint {
 public:
  struct Connection {
    DWORD cookie;
    ComPtr<IUnknown> sink;  // Points to the outgoing interface.
  };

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

  // Calls each sink once. Sinks may come and go meanwhile: one that has gone is not called.
  template <class Sink>
  void ForEachSink(const auto& call) {
    for (const Connection& connection : std::vector(connections_)) {
      if (Find(connection.cookie) == connections_.end()) continue;
      call(*static_cast<Sink*>(connection.sink.Get()));
    }
  }

  void ReleaseSinks();

 private:
  std::vector<Connection>::iterator Find(DWORD cookie);

  IConnectionPointContainer& container_;
  const IID& iid_;
  std::vector<Connection> connections_;
  DWORD last_cookie_ = 0;
};

}  // namespace wendmoor
