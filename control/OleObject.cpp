#include "control/OleObject.h"

#include <olectl.h>

#include <cstring>

#include "Wendlore.h"
#include "control/ComObject.h"
#include "control/Errors.h"
#include "control/Module.h"
#include "control/Variant.h"

namespace wendmoor {

// Taking a reference to a site or a sink, or letting go of one, runs the host's code, which may
// release the control.
HRESULT OleObject::SetClientSite(IOleClientSite* site) {
  const auto self = KeepAlive(this);
  site_ = ComPtr<IOleClientSite>(site);
  return S_OK;
}

// The site as it stood when asked, whatever its AddRef changes.
HRESULT OleObject::GetClientSite(IOleClientSite** site) {
  const auto self = KeepAlive(this);
  return Guard([&] {
    Out(site);
    *site = OleObject::site().Detach();
  });
}

HRESULT OleObject::DoVerb(LONG verb, MSG* /*message*/, IOleClientSite* /*site*/, LONG /*index*/,
                          HWND /*parent*/, const RECT* /*position*/) {
  switch (verb) {
    // Containers send these to every control, and some give up on one that refuses. Without a
    // window there is nothing to do for them: the container itself asks for the face.
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
    case OLEIVERB_HIDE:
    case OLEIVERB_INPLACEACTIVATE:
    case OLEIVERB_DISCARDUNDOSTATE: return S_OK;
    default: return verb > 0 ? OLEOBJ_S_INVALIDVERB : E_NOTIMPL;
  }
}

HRESULT OleObject::EnumVerbs(IEnumOLEVERB** verbs) { return Refuse(verbs, OLEOBJ_E_NOVERBS); }

HRESULT OleObject::GetUserClassID(CLSID* clsid) {
  return Guard([&] { Out(clsid) = CLSID_Wendmoor; });
}

HRESULT OleObject::GetUserType(DWORD /*form*/, LPOLESTR* name) {
  return Guard([&] {
    Out(name);
    *name = static_cast<LPOLESTR>(CoTaskMemAlloc(sizeof kProgId));
    if (!*name) throw ComError{E_OUTOFMEMORY};
    std::memcpy(*name, kProgId, sizeof kProgId);
  });
}

// As registered: the flags are the content's, and the other aspects have none.
HRESULT OleObject::GetMiscStatus(DWORD aspect, DWORD* status) {
  return Guard([&] { Out(status) = aspect == DVASPECT_CONTENT ? kMiscStatus : 0; });
}

// The control may keep a size of its own. Then the container is told so, and asks for it.
HRESULT OleObject::SetExtent(DWORD aspect, SIZEL* extent) {
  return Guard([&] {
    CheckAspect(aspect);
    const SIZEL wanted = Required(extent);
    size_ = FromHimetric(wanted);
    UserControl_Resize();
    const SIZEL kept = ToHimetric(size_);
    return kept.cx == wanted.cx && kept.cy == wanted.cy ? S_OK : E_FAIL;
  });
}

HRESULT OleObject::GetExtent(DWORD aspect, SIZEL* extent) {
  return Guard([&] {
    Out(extent);
    CheckAspect(aspect);
    *extent = ToHimetric(size_);
  });
}

HRESULT OleObject::Advise(IAdviseSink* sink, DWORD* cookie) {
  const auto self = KeepAlive(this);
  return Guard([&] {
    Out(cookie);
    return sink ? AdviseHolder()->Advise(sink, cookie) : E_INVALIDARG;
  });
}

HRESULT OleObject::Unadvise(DWORD cookie) {
  const auto self = KeepAlive(this);
  return Guard([&] { return AdviseHolder()->Unadvise(cookie); });
}

HRESULT OleObject::EnumAdvise(IEnumSTATDATA** sinks) {
  const auto self = KeepAlive(this);
  return Guard([&] {
    Out(sinks);
    return AdviseHolder()->EnumAdvise(sinks);
  });
}

HRESULT OleObject::GetMoniker(DWORD /*assign*/, DWORD /*which*/, IMoniker** moniker) {
  return Refuse(moniker, E_NOTIMPL);
}

HRESULT OleObject::GetClipboardData(DWORD /*reserved*/, IDataObject** data) {
  return Refuse(data, E_NOTIMPL);
}

bool OleObject::InDesigner() const {
  const ComPtr<IOleClientSite> held = site();
  const ComPtr<IDispatch> ambients = held ? Ask<IDispatch>(*held.Get()) : nullptr;
  if (!ambients) return false;
  DISPPARAMS no_arguments = {};
  Variant user_mode;
  const HRESULT result =
      ambients->Invoke(DISPID_AMBIENT_USERMODE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                       &no_arguments, &user_mode, nullptr, nullptr);
  try {
    Adopt(user_mode);
    return SUCCEEDED(result) && user_mode.vt != VT_EMPTY && !ToBoolean(user_mode);
  } catch (const ComError&) {
    return false;  // A container whose user mode makes no sense is not a designer.
  }
}

void OleObject::SendOnClose() {
  if (const ComPtr<IOleAdviseHolder> holder = advise_holder_) holder->SendOnClose();
}

void OleObject::ReleaseSiteAndAdviseSinks() {
  advise_holder_.Reset();
  site_.Reset();
}

ComPtr<IOleAdviseHolder> OleObject::AdviseHolder() {
  if (!advise_holder_) Check(CreateOleAdviseHolder(&advise_holder_));
  return advise_holder_;
}

}  // namespace wendmoor
