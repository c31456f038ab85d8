// Late binding: IDispatch, driven by the type library, over the members of _Wendmoor.
#pragma once

#include "Wendlore.h"
#include "control/Owners.h"

namespace wendmoor {

class Dispatch : public _Wendmoor, public ISupportErrorInfo {
 public:
  STDMETHODIMP GetTypeInfoCount(UINT* count) override;
  STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  STDMETHODIMP GetIDsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID locale,
                             DISPID* ids) override;
  STDMETHODIMP Invoke(DISPID id, REFIID reserved, LCID locale, WORD flags, DISPPARAMS* arguments,
                      VARIANT* result, EXCEPINFO* exception, UINT* bad_argument) override;

  STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override;

 private:
  // Loaded on first use: a host that calls through the function table never pays for it.
  const ComPtr<ITypeInfo>& TypeInfo();

  ComPtr<ITypeInfo> type_info_;
};

}  // namespace wendmoor
