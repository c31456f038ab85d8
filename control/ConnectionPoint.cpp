#include "control/ConnectionPoint.h"

#include <olectl.h>

#include <algorithm>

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
// host's code, which may release the control and us with it.
HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
  const auto self = KeepAlive(this);
  return Guard([&] {
    Out(cookie);
    ComPtr<IUnknown> outgoing;
    if (FAILED(Required(sink).QueryInterface(iid_, &outgoing))) return CONNECT_E_CANNOTCONNECT;
    connections_.push_back({++last_cookie_, outgoing});
    *cookie = last_cookie_;
    return S_OK;
  });
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie) {
  const auto self = KeepAlive(this);
  const auto connection = Find(cookie);
  if (connection == connections_.end()) return CONNECT_E_NOCONNECTION;
  const ComPtr<IUnknown> sink = connection->sink;  // Dies after the list is in order again.
  connections_.erase(connection);
  return S_OK;
}

HRESULT ConnectionPoint::EnumConnections(IEnumConnections** connections) {
  const auto self = KeepAlive(this);
  return Guard([&] {
    Out(connections);
    *connections = Make<Enumerator<IEnumConnections, Connection, HandOut>>(connections_).Detach();
  });
}

void ConnectionPoint::ReleaseSinks() {
  std::vector<Connection> released;  // A sink that calls back as it dies finds an empty list.
  released.swap(connections_);
}

std::vector<ConnectionPoint::Connection>::iterator ConnectionPoint::Find(DWORD cookie) {
  return std::ranges::find(connections_, cookie, &Connection::cookie);
}

}  // namespace wendmoor
