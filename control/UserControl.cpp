#include "control/UserControl.h"

#include <olectl.h>

namespace wendmoor {

HRESULT UserControl::QueryInterface(REFIID iid, void** object) {
  return Query(iid, object,
               {
                   As<_Wendmoor>(this),
                   As<IDispatch>(this),
                   As<ISupportErrorInfo>(this),
                   As<IProvideClassInfo>(this),
                   As<IProvideClassInfo2>(this),
                   As<IOleObject>(this),
                   As<IOleControl>(this),
                   As<IViewObject>(this),
                   As<IViewObject2>(this),
                   As<IPersist>(static_cast<IPersistStreamInit*>(this)),
                   As<IPersistPropertyBag>(this),
                   As<IPersistStreamInit>(this),
                   As<IConnectionPointContainer>(this),
               });
}

HRESULT UserControl::Close(DWORD save_option) {
  const auto self = KeepAlive(this);
  // The container closes us whatever it makes of this request; if it saved nothing we stay dirty.
  // The site is taken once, since taking it runs the host's code, which may replace it.
  if (save_option != OLECLOSE_NOSAVE && IsDirty() == S_OK) {
    if (const ComPtr<IOleClientSite> held = site()) held->SaveObject();
  }
  SendOnClose();
  ReleaseContainer();
  return S_OK;
}

HRESULT UserControl::OnAmbientPropertyChange(DISPID ambient) {
  const auto self = KeepAlive(this);
  // The face comes and goes with the user mode. DISPID_UNKNOWN stands for any ambient.
  if (ambient == DISPID_AMBIENT_USERMODE || ambient == DISPID_UNKNOWN) SendOnViewChange();
  return S_OK;
}

HRESULT UserControl::GetExtent(DWORD aspect, LONG /*index*/, DVTARGETDEVICE* /*device*/,
                               SIZEL* extent) {
  return GetExtent(aspect, extent);
}

void UserControl::PropertyChanged(DISPID property) {
  MarkDirty();
  SendOnChanged(property);
}

void UserControl::ReleaseContainer() {
  ReleaseConnections();
  ReleaseViewSink();
  ReleaseSiteAndAdviseSinks();
}

}  // namespace wendmoor
