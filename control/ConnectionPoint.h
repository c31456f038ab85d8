// The sinks of one outgoing interface.
#pragma once

#include <ocidl.h>

#include <map>
#include <utility>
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

  // Calls each sink once, as ForEachConnection finds them.
  template <class Sink>
  void ForEachSink(const auto& call) {
    ForEachConnection(
        [&](const Connection& connection) { call(*static_cast<Sink*>(connection.sink.Get())); });
  }

  void ReleaseSinks();

 private:
  // Hands `visit` a reference of its own to each sink that is listed when the walk begins, in the
  // order of their cookies, if it is listed still once that reference is taken. Taking it runs the
  // host's code, which may advise, unadvise or close: a sink that has gone is skipped, and one that
  // has come is left for the next walk.
  template <class Visit>
  void ForEachConnection(const Visit& visit);

  IConnectionPointContainer& container_;
  const IID& iid_;
  // Each entry stays where it is while others come and go, so no change to the list moves a
  // reference, and none calls a sink while the list is half changed.
  std::map<DWORD, ComPtr<IUnknown>> connections_;
  DWORD last_cookie_ = 0;  // The one handed out last.
};

template <class Visit>
void ConnectionPoint::ForEachConnection(const Visit& visit) {
  std::vector<DWORD> cookies;
  cookies.reserve(connections_.size());
  for (const auto& entry : connections_) cookies.push_back(entry.first);
  for (const DWORD cookie : cookies) {
    const auto listed = connections_.find(cookie);
    if (listed == connections_.end()) continue;
    Connection held = {cookie, listed->second};                 // Runs the host's code,
    if (connections_.contains(cookie)) visit(std::move(held));  // which may have unadvised it.
  }
}

}  // namespace wendmoor
