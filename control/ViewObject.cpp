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

HRESULT ViewObject::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) {
  if (sink && !(aspects & DVASPECT_CONTENT)) return DV_E_DVASPECT;
  const auto self = KeepAlive(this);
  advise_flags_ = flags;
  sink_ = ComPtr<IAdviseSink>(sink);
  if (flags & ADVF_PRIMEFIRST) SendOnViewChange();
  return S_OK;
}

HRESULT ViewObject::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
  const auto self = KeepAlive(this);  // The sink's AddRef is the host's code.
  if (aspects) *aspects = sink_ ? DVASPECT_CONTENT : 0;
  if (flags) *flags = sink_ ? advise_flags_ : 0;
  return sink ? sink_.CopyTo(sink) : S_OK;
}

void ViewObject::SendOnViewChange() {
  const ComPtr<IAdviseSink> sink = sink_;
  if (advise_flags_ & ADVF_ONLYONCE) ReleaseViewSink();
  if (sink) sink->OnViewChange(DVASPECT_CONTENT, -1);
}

}  // namespace wendmoor
