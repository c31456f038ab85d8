#include "control/ConnectionPoint.h"

#include <olectl.h>

#include "control/ComObject.h"
#include "control/Counts.h"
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
    const auto given = NextFreeCookie(connections_, last_cookie_);
    if (!given) return CONNECT_E_ADVISELIMIT;
    connections_.try_emplace(*given, std::move(outgoing));
    last_cookie_ = *cookie = *given;
    return S_OK;
  });
}

// The sink is let go of once it is off the list, so whatever that runs finds the list in order.
HRESULT ConnectionPoint::Unadvise(DWORD cookie) {
  const auto self = KeepAlive(this);
  const auto gone = connections_.extract(cookie);
  return gone ? S_OK : CONNECT_E_NOCONNECTION;
}

// The connections listed when asked that are listed still when the enumerator is handed out.
HRESULT ConnectionPoint::EnumConnections(IEnumConnections** connections) {
  const auto self = KeepAlive(this);
  return Guard([&] {
    Out(connections);
    std::vector<Connection> listed;
    ForEachConnection([&](Connection&& connection) { listed.push_back(std::move(connection)); });
    // A later sink's AddRef may have unadvised an earlier sink, and letting go of that one runs
    // the host's code again.
    for (bool changed = true; changed;) {
      std::vector<Connection> kept;
      std::vector<Connection> gone;
      for (Connection& connection : listed) {
        (connections_.contains(connection.cookie) ? kept : gone).push_back(std::move(connection));
      }
      listed = std::move(kept);
      changed = !gone.empty();
    }
    *connections =
        Make<Enumerator<IEnumConnections, Connection, HandOut>>(std::move(listed)).Detach();
  });
}

void ConnectionPoint::ReleaseSinks() {
  decltype(connections_) released;  // A sink that calls back as it dies finds an empty list.
  released.swap(connections_);
}

}  // namespace wendmoor
