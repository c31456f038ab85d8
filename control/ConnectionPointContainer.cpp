/*
 * Lists and finds the control's connection points, and passes property changes on to the sinks
 * advised on one of them. The points share the container's reference count, so a point handed out
 * keeps the whole object alive.
 */
#include "control/ConnectionPointContainer.h"

#include <olectl.h>

#include "control/Enumerator.h"

namespace wendmoor {
namespace {

using Point = ComPtr<IConnectionPoint>;

// Detach gives the reference to the caller, who must release it.
IConnectionPoint* HandOut(Point point) { return point.Detach(); }

}  // namespace

HRESULT ConnectionPointContainer::EnumConnectionPoints(IEnumConnectionPoints** points) {
  return Guard([&] {
    Out(points);
    const auto mine = Points();
    const std::vector<Point> all(mine.begin(), mine.end());
    *points = Make<Enumerator<IEnumConnectionPoints, Point, HandOut>>(all).Detach();
  });
}

HRESULT ConnectionPointContainer::FindConnectionPoint(REFIID iid, IConnectionPoint** point) {
  for (ConnectionPoint* candidate : Points()) {
    if (candidate->iid() != iid) continue;
    return Guard([&] {
      Out(point);
      *point = HandOut(candidate);
    });
  }
  return Refuse(point, CONNECT_E_NOCONNECTION);
}

void ConnectionPointContainer::SendOnChanged(DISPID property) {
  HRESULT outcome = S_OK;
  properties_.ForEachSink<IPropertyNotifySink>([&](IPropertyNotifySink& sink) {
    const HRESULT result = sink.OnChanged(property);
    // If three sinks return S_OK, E_FAIL and E_ABORT, all three are called and E_FAIL is kept.
    if (SUCCEEDED(outcome)) outcome = result;
  });
  Check(outcome);
}

void ConnectionPointContainer::ReleaseConnections() {
  for (ConnectionPoint* point : Points()) point->ReleaseSinks();
}

}  // namespace wendmoor
