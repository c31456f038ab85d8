// Drawing into a container's device context.
#pragma once

#include <ole2.h>

#include "control/Owners.h"

namespace wendmoor {

// GetExtent is left to the control, which knows its size.
class ViewObject : public IViewObject2 {
 public:
  STDMETHODIMP Draw(DWORD aspect, LONG index, void* aspect_info, DVTARGETDEVICE* device,
                    HDC device_info, HDC target, const RECTL* bounds, const RECTL* metafile_bounds,
                    BOOL(STDMETHODCALLTYPE* keep_going)(ULONG_PTR), ULONG_PTR context) override;
  STDMETHODIMP GetColorSet(DWORD aspect, LONG index, void* aspect_info, DVTARGETDEVICE* device,
                           HDC device_info, LOGPALETTE** colors) override;
  STDMETHODIMP Freeze(DWORD aspect, LONG index, void* aspect_info, DWORD* key) override;
  STDMETHODIMP Unfreeze(DWORD /*key*/) override { return S_OK; }
  STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
  STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;

 protected:
  virtual bool IsVisible() const = 0;

  // Raised while the control is visible, with bounds that are not empty.
  virtual void UserControl_Paint(HDC target, const RECTL& bounds) = 0;

  // Asks the container to draw the control again.
  void SendOnViewChange();
  void ReleaseViewSink() { sink_.Reset(); }

 private:
  ComPtr<IAdviseSink> sink_;
  DWORD advise_flags_ = 0;
};

}  // namespace wendmoor
