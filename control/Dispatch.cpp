#include "control/Dispatch.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>

#include "control/ComObject.h"
#include "control/Errors.h"
#include "control/Module.h"
#include "control/Variant.h"

namespace wendmoor {
namespace {

static_assert(sizeof(Variant) == sizeof(VARIANT), "An array of them is handed on as VARIANTs");

// DispInvoke follows these pointers unchecked. The arguments are checked as they are converted.
bool IsWhole(const DISPPARAMS* arguments) {
  if (!arguments) return false;
  if (arguments->cArgs > 0 && !arguments->rgvarg) return false;
  if (arguments->cNamedArgs > arguments->cArgs) return false;  // It would read past the arguments.
  return arguments->cNamedArgs == 0 || arguments->rgdispidNamedArgs;
}

struct ReleaseFuncDesc {
  ITypeInfo* info;
  void operator()(FUNCDESC* function) const { info->ReleaseFuncDesc(function); }
};

// A parameter's type, with the reference taken off: the member is handed the value.
VARTYPE ValueType(const TYPEDESC& type) { return type.vt == VT_PTR ? type.lptdesc->vt : type.vt; }

std::vector<Dispatch::Member> ReadMembers(ITypeInfo& info) {
  TYPEATTR* attributes = nullptr;
  Check(info.GetTypeAttr(&attributes));
  const WORD count = attributes->cFuncs;
  info.ReleaseTypeAttr(attributes);

  std::vector<Dispatch::Member> members;
  for (UINT index = 0; index < count; ++index) {
    FUNCDESC* described = nullptr;
    Check(info.GetFuncDesc(index, &described));
    const std::unique_ptr<FUNCDESC, ReleaseFuncDesc> function(described, {&info});
    if (function->wFuncFlags & FUNCFLAG_FRESTRICTED) continue;  // IUnknown's and IDispatch's own.

    Dispatch::Member& member =
        members.emplace_back(Dispatch::Member{function->memid, function->invkind, {}});
    for (const ELEMDESC& parameter : std::span(function->lprgelemdescParam, function->cParams)) {
      // The result and the locale are not the caller's arguments.
      if (parameter.paramdesc.wParamFlags & (PARAMFLAG_FRETVAL | PARAMFLAG_FLCID)) continue;
      member.parameters.push_back(ValueType(parameter.tdesc));
    }
  }
  return members;
}

// Which parameter an argument stands for: a named one by its id, the others by their position,
// the last argument first.
std::optional<std::size_t> ParameterOf(const DISPPARAMS& arguments, UINT index,
                                       const Dispatch::Member& member) {
  if (index >= arguments.cNamedArgs) return arguments.cArgs - 1 - index;
  const DISPID name = arguments.rgdispidNamedArgs[index];
  const bool is_put = member.kind & (INVOKE_PROPERTYPUT | INVOKE_PROPERTYPUTREF);
  if (name == DISPID_PROPERTYPUT && is_put) return member.parameters.size() - 1;
  if (name >= 0 && static_cast<std::size_t>(name) < member.parameters.size()) return name;
  return std::nullopt;
}

HRESULT Blame(UINT* bad_argument, UINT index, HRESULT reason) {
  if (bad_argument) *bad_argument = index;
  return reason;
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
    if (std::any_of(names, names + count, [](LPOLESTR name) { return !name; })) return E_INVALIDARG;
    return DispGetIDsOfNames(TypeInfo().Get(), names, count, ids);
  });
}

HRESULT Dispatch::Invoke(DISPID id, REFIID reserved, LCID /*locale*/, WORD flags,
                         DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception,
                         UINT* bad_argument) {
  // Converting an object fetches its value, and the member may call out too: either may be a
  // host's code that releases us, and the type information with us.
  const auto self = KeepAlive(static_cast<_Wendmoor*>(this));
  return Guard([&] {
    if (reserved != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (!IsWhole(arguments)) return E_INVALIDARG;
    const Member* member = Find(id, flags);
    if (!member) return DISP_E_MEMBERNOTFOUND;
    if (arguments->cArgs != member->parameters.size()) return DISP_E_BADPARAMCOUNT;

    // No member writes through an argument, so each is handed a copy in its parameter's type. What
    // the host passed is never touched, and what does not convert fails before the member runs.
    std::vector<Variant> converted;
    converted.reserve(arguments->cArgs);
    for (UINT index = 0; index < arguments->cArgs; ++index) {
      const std::optional<std::size_t> parameter = ParameterOf(*arguments, index, *member);
      if (!parameter) return Blame(bad_argument, index, DISP_E_PARAMNOTFOUND);
      try {
        converted.push_back(Converted(arguments->rgvarg[index], member->parameters[*parameter]));
      } catch (const ComError& error) {
        return Blame(bad_argument, index, error.code);
      }
    }
    DISPPARAMS passed = {converted.data(), arguments->rgdispidNamedArgs, arguments->cArgs,
                         arguments->cNamedArgs};
    return DispInvoke(self.Get(), TypeInfo().Get(), id, static_cast<WORD>(member->kind), &passed,
                      result, exception, bad_argument);
  });
}

HRESULT Dispatch::InterfaceSupportsErrorInfo(REFIID iid) {
  return iid == IID__Wendmoor ? S_OK : S_FALSE;
}

const ComPtr<ITypeInfo>& Dispatch::TypeInfo() {
  if (!type_info_) type_info_ = LoadTypeInfo(IID__Wendmoor);
  return type_info_;
}

const std::vector<Dispatch::Member>& Dispatch::Members() {
  if (members_.empty()) members_ = ReadMembers(*TypeInfo().Get());
  return members_;
}

// The first in the library's order, as DispInvoke chooses.
const Dispatch::Member* Dispatch::Find(DISPID id, WORD flags) {
  for (const Member& member : Members()) {
    if (member.id == id && (flags & member.kind)) return &member;
  }
  return nullptr;
}

}  // namespace wendmoor
