// Late binding: IDispatch, driven by the type library, over the members of _Wendmoor.
#pragma once

#include <vector>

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

  // What the type library says of a member that a host may call.
  struct Member {
    DISPID id;
    INVOKEKIND kind;
    std::vector<VARTYPE> parameters;  // The type that each argument is turned into, in order.
  };

 private:
  // Loaded on first use: a host that calls through the function table never pays for either.
  const ComPtr<ITypeInfo>& TypeInfo();
  const std::vector<Member>& Members();

  // The member that `id` and `flags` call; null if there is none.
  const Member* Find(DISPID id, WORD flags);

  ComPtr<ITypeInfo> type_info_;
  std::vector<Member> members_;
};

}  // namespace wendmoor
