// The control's two outgoing interfaces: property notifications, and events, of which it has none.
#pragma once

#include <ocidl.h>

#include <array>

#include "Wendlore.h"
#include "control/ConnectionPoint.h"

namespace wendmoor {

class ConnectionPointContainer : public IConnectionPointContainer {
 public:
  STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override;
  STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

 protected:
  // Tells every sink, then throws the first failure among them.
  void SendOnChanged(DISPID property);
  void ReleaseConnections();

 private:
  std::array<ConnectionPoint*, 2> Points() { return {&properties_, &events_}; }

  ConnectionPoint properties_{*this, IID_IPropertyNotifySink};
  ConnectionPoint events_{*this, DIID___Wendmoor};
};

}  // namespace wendmoor
