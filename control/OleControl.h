// A control with no keyboard and no events has little to say to IOleControl.
#pragma once

#include <ocidl.h>

namespace wendmoor {

// OnAmbientPropertyChange concerns the whole control, and is left to it.
class OleControl : public IOleControl {
 public:
  STDMETHODIMP GetControlInfo(CONTROLINFO* info) override {
    if (!info) return E_POINTER;
    *info = {.cb = sizeof(CONTROLINFO), .hAccel = nullptr, .cAccel = 0, .dwFlags = 0};
    return S_OK;
  }
  STDMETHODIMP OnMnemonic(MSG* /*message*/) override { return S_OK; }
  STDMETHODIMP FreezeEvents(BOOL /*freeze*/) override { return S_OK; }
};

}  // namespace wendmoor
