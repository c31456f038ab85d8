#include "control/ConnectionPoint.h"

#include <olectl.h>

#include "control/ComObject.h"
#include "control/Enumerator.h"

namespace wendmoor {
namespace {

CONNECTDATA HandOut(ConnectionPoint::Connection connection) {
  return {connection.sink.Detach(), connection.cookie};
}

}  // namespace

HRESULT ConnectionPoint::QueryInterface(REFIID iid, void** object) {
  return Query(iid, object, {As<IConnectionPoint>(this)});
}

HRESULT ConnectionPoint::GetConnectionInterface(IID* iid) {
  return Guard([&] { Out(iid) = iid_; });
}

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
  return Guard(
      [&] { return ComPtr<IConnectionPointContainer>(&container_).CopyTo(&Out(container)); });
}

// Asking a sink for its interface, taking a reference to it and letting go of one all run the
// host's code, which may release the control and us with it. A host that advises and unadvises
// for long enough goes round every cookie, and is still never given one that a sink holds.
HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
  const auto self = KeepAlive(this);
  return Guard([&] {
    Out(cookie);
    ComPtr<IUnknown> outgoing = Ask<IUnknown>(Required(sink), iid_);
    if (!outgoing) return CONNECT_E_CANNOTCONNECT;
    const auto given = connections_.Add(std::move(outgoing));
    if (!given) return CONNECT_E_ADVISELIMIT;
    *cookie = *given;
    return S_OK;
  });
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie) {
  const auto self = KeepAlive(this);
  return connections_.Remove(cookie) ? S_OK : CONNECT_E_NOCONNECTION;
}

// The connections listed when asked that are listed still when the enumerator is handed out.
HRESULT ConnectionPoint::EnumConnections(IEnumConnections** connections) {
  const auto self = KeepAlive(this);
  return Guard([&] {
    Out(connections);
    *connections =
        Make<Enumerator<IEnumConnections, Connection, HandOut>>(connections_.Snapshot()).Detach();
  });
}

}  // namespace wendmoor
