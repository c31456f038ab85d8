#include "control/ViewObject.h"

#include "control/ComObject.h"
#include "control/Errors.h"

namespace wendmoor {

HRESULT ViewObject::Draw(DWORD aspect, LONG /*index*/, void* /*aspect_info*/,
                         DVTARGETDEVICE* /*device*/, HDC /*device_info*/, HDC target,
                         const RECTL* bounds, const RECTL* /*metafile_bounds*/,
                         BOOL(STDMETHODCALLTYPE* /*keep_going*/)(ULONG_PTR),
                         ULONG_PTR /*context*/) {
  return Guard([&] {
    CheckAspect(aspect);
    if (!target || !bounds) throw ComError{E_INVALIDARG};
    if (bounds->left == bounds->right || bounds->top == bounds->bottom) return;
    const auto self = KeepAlive(this);  // IsVisible asks the container.
    if (IsVisible()) UserControl_Paint(target, *bounds);
  });
}

HRESULT ViewObject::GetColorSet(DWORD /*aspect*/, LONG /*index*/, void* /*aspect_info*/,
                                DVTARGETDEVICE* /*device*/, HDC /*device_info*/,
                                LOGPALETTE** colors) {
  return Refuse(colors, S_FALSE);
}

// The face never changes, so it is as good as frozen.
HRESULT ViewObject::Freeze(DWORD aspect, LONG /*index*/, void* /*aspect_info*/, DWORD* key) {
  return Guard([&] {
    Out(key);
    CheckAspect(aspect);
  });
}

// Taking a reference to a sink and letting go of one run the host's code, which may release the
// control or advise again. So the sink and its flags change together, with no call in between.
HRESULT ViewObject::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) {
  if (sink && !(aspects & DVASPECT_CONTENT)) return DV_E_DVASPECT;
  const auto self = KeepAlive(this);
  ComPtr<IAdviseSink> replaced(sink);
  sink_.Swap(replaced);
  advise_flags_ = flags;
  if (flags & ADVF_PRIMEFIRST) SendOnViewChange();
  return S_OK;
}

// The advice as it stood when asked, whatever the sink's AddRef changes.
HRESULT ViewObject::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
  const auto self = KeepAlive(this);
  const DWORD advised_flags = advise_flags_;
  ComPtr<IAdviseSink> advised = sink_;
  if (aspects) *aspects = advised ? DVASPECT_CONTENT : 0;
  if (flags) *flags = advised ? advised_flags : 0;
  if (sink) *sink = advised.Detach();
  return S_OK;
}

// A sink that its own AddRef unadvises or replaces is not told.
void ViewObject::SendOnViewChange() {
  const ComPtr<IAdviseSink> sink = sink_;
  if (!sink || sink.Get() != sink_.Get()) return;
  if (advise_flags_ & ADVF_ONLYONCE) ReleaseViewSink();
  sink->OnViewChange(DVASPECT_CONTENT, -1);
}

}  // namespace wendmoor
