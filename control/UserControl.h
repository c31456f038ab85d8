// All that a container asks of a control that is invisible at run time. This class joins the
// pieces; the control that derives from it handles the five UserControl_* events.
#pragma once

#include "control/ClassInfo.h"
#include "control/ComObject.h"
#include "control/ConnectionPointContainer.h"
#include "control/Dispatch.h"
#include "control/OleControl.h"
#include "control/OleObject.h"
#include "control/Persistence.h"
#include "control/ViewObject.h"

namespace wendmoor {

class UserControl : public ComObject<Dispatch, ClassInfo, OleObject, OleControl, ViewObject,
                                     Persistence, ConnectionPointContainer> {
 public:
  STDMETHODIMP QueryInterface(REFIID iid, void** object) final;

  // The methods that take more than one piece to answer.
  STDMETHODIMP Close(DWORD save_option) final;
  STDMETHODIMP OnAmbientPropertyChange(DISPID ambient) final;
  STDMETHODIMP GetExtent(DWORD aspect, LONG index, DVTARGETDEVICE* device, SIZEL* extent) final;
  using OleObject::GetExtent;

 protected:
  // Marks the control dirty and notifies the container. Throws if a sink fails.
  void PropertyChanged(DISPID property);

 private:
  bool IsVisible() const final { return InDesigner(); }
  void OnLastRelease() final { ReleaseContainer(); }
  void ReleaseContainer();
};

}  // namespace wendmoor
