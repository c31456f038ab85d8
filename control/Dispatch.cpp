#include "control/Dispatch.h"

#include <algorithm>

#include "control/DispatchIds.h"
#include "control/Errors.h"
#include "control/Module.h"
#include "control/Variant.h"

namespace wendmoor {
namespace {

// DispInvoke follows all of these pointers unchecked.
bool HasNullPointer(const DISPPARAMS* arguments) {
  if (!arguments) return true;
  if (arguments->cArgs > 0 && !arguments->rgvarg) return true;
  if (arguments->cNamedArgs > arguments->cArgs) return true;  // It would read past the arguments.
  if (arguments->cNamedArgs > 0 && !arguments->rgdispidNamedArgs) return true;
  return std::any_of(arguments->rgvarg, arguments->rgvarg + arguments->cArgs,
                     [](const VARIANT& value) { return (value.vt & VT_BYREF) && !value.byref; });
}

}  // namespace

HRESULT Dispatch::GetTypeInfoCount(UINT* count) {
  return Guard([&] { Out(count) = 1; });
}

HRESULT Dispatch::GetTypeInfo(UINT index, LCID /*locale*/, ITypeInfo** info) {
  return Guard([&] {
    Out(info);
    return index == 0 ? TypeInfo().CopyTo(info) : DISP_E_BADINDEX;
  });
}

HRESULT Dispatch::GetIDsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID /*locale*/,
                                DISPID* ids) {
  return Guard([&] {
    if (reserved != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (!names || !ids || count == 0) return E_INVALIDARG;
    return DispGetIDsOfNames(TypeInfo().Get(), names, count, ids);
  });
}

HRESULT Dispatch::Invoke(DISPID id, REFIID reserved, LCID /*locale*/, WORD flags,
                         DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception,
                         UINT* bad_argument) {
  return Guard([&] {
    if (reserved != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (HasNullPointer(arguments)) return E_INVALIDARG;

    // Not every DispInvoke notices a second argument to a member that takes one.
    const bool is_put = id == DISPID_STATEABBREVIATED && (flags & DISPATCH_PROPERTYPUT);
    if ((is_put || id == DISPID_LOADZIPCODE) && arguments->cArgs != 1) return DISP_E_BADPARAMCOUNT;

    // A script passes its variable as a reference to a Variant, which DispInvoke refuses for a
    // string that is [in, out]. LoadZipCode never writes back, so it can be given a copy.
    DISPPARAMS passed = *arguments;
    Variant zip_code;
    if (id == DISPID_LOADZIPCODE) {
      Check(VariantCopyInd(&zip_code, passed.rgvarg));
      passed.rgvarg = &zip_code;
    }

    // The member may call out to a host that releases us, and the type information with us.
    const ComPtr<_Wendmoor> self(this);
    return DispInvoke(self.Get(), TypeInfo().Get(), id, flags, &passed, result, exception,
                      bad_argument);
  });
}

HRESULT Dispatch::InterfaceSupportsErrorInfo(REFIID iid) {
  return iid == IID__Wendmoor ? S_OK : S_FALSE;
}

const ComPtr<ITypeInfo>& Dispatch::TypeInfo() {
  if (!type_info_) type_info_ = LoadTypeInfo(IID__Wendmoor);
  return type_info_;
}

}  // namespace wendmoor
