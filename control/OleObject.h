// The embedding protocol of a control that has no window and no verbs: its site, its size and the
// sinks that want to hear when it closes.
#pragma once

#include <ole2.h>

#include "control/Owners.h"
#include "control/Twips.h"

namespace wendmoor {

// Close concerns the whole control, and is left to it.
class OleObject : public IOleObject {
 public:
  STDMETHODIMP SetClientSite(IOleClientSite* site) override;
  STDMETHODIMP GetClientSite(IOleClientSite** site) override;
  STDMETHODIMP DoVerb(LONG verb, MSG* message, IOleClientSite* site, LONG index, HWND parent,
                      const RECT* position) override;
  STDMETHODIMP EnumVerbs(IEnumOLEVERB** verbs) override;
  STDMETHODIMP GetUserClassID(CLSID* clsid) override;
  STDMETHODIMP GetUserType(DWORD form, LPOLESTR* name) override;
  STDMETHODIMP GetMiscStatus(DWORD aspect, DWORD* status) override;
  STDMETHODIMP SetExtent(DWORD aspect, SIZEL* extent) override;
  STDMETHODIMP GetExtent(DWORD aspect, SIZEL* extent) override;
  STDMETHODIMP Advise(IAdviseSink* sink, DWORD* cookie) override;
  STDMETHODIMP Unadvise(DWORD cookie) override;
  STDMETHODIMP EnumAdvise(IEnumSTATDATA** sinks) override;

  // There is no title to show, and nothing to go out of date.
  STDMETHODIMP SetHostNames(LPCOLESTR /*host*/, LPCOLESTR /*document*/) override { return S_OK; }
  STDMETHODIMP Update() override { return S_OK; }
  STDMETHODIMP IsUpToDate() override { return S_OK; }

  // Linking, data transfer and palettes are optional for a control.
  STDMETHODIMP SetMoniker(DWORD /*which*/, IMoniker* /*moniker*/) override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD assign, DWORD which, IMoniker** moniker) override;
  STDMETHODIMP InitFromData(IDataObject* /*data*/, BOOL /*creation*/, DWORD /*reserved*/) override {
    return E_NOTIMPL;
  }
  STDMETHODIMP GetClipboardData(DWORD reserved, IDataObject** data) override;
  STDMETHODIMP SetColorScheme(LOGPALETTE* /*palette*/) override { return E_NOTIMPL; }

 protected:
  // Raised after the container has set the size, which the handler may overrule.
  virtual void UserControl_Resize() = 0;

  TwipSize size() const { return size_; }
  void set_size(TwipSize size) { size_ = size; }

  // A copy, because calling the site may make it replace itself.
  ComPtr<IOleClientSite> site() const { return site_; }

  // By OLE's convention a container is running unless its ambient UserMode says otherwise.
  bool InDesigner() const;

  void SendOnClose();
  void ReleaseSiteAndAdviseSinks();

 private:
  ComPtr<IOleAdviseHolder> AdviseHolder();

  ComPtr<IOleClientSite> site_;
  ComPtr<IOleAdviseHolder> advise_holder_;
  TwipSize size_ = {};
};

}  // namespace wendmoor
