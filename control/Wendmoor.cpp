#include "control/Wendmoor.h"

#include "control/Errors.h"

namespace wendmoor {
namespace {

// A null BSTR is the empty text.
TextView ViewOf(BSTR text) { return {reinterpret_cast<const char16_t*>(text), SysStringLen(text)}; }

// Hands the caller a copy of what `member` of the lookup returns.
HRESULT ReturnText(const ZipLookup& lookup, Text (ZipLookup::*member)() const, BSTR* result) {
  return Guard([&] {
    Out(result);
    const Text text = (lookup.*member)();
    *result = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), text.size());
    if (!*result) throw ComError{E_OUTOFMEMORY};
  });
}

}  // namespace

HRESULT Wendmoor::QueryInterface(REFIID iid, void** object) {
  return Query(iid, object,
               {
                   As<_Wendmoor>(this),
                   As<IDispatch>(this),
                   As<ISupportErrorInfo>(this),
                   As<IProvideClassInfo>(this),
                   As<IProvideClassInfo2>(this),
               });
}

HRESULT Wendmoor::City(BSTR* result) { return ReturnText(lookup_, &ZipLookup::City, result); }

HRESULT Wendmoor::AreaCode(BSTR* result) {
  return ReturnText(lookup_, &ZipLookup::AreaCode, result);
}

HRESULT Wendmoor::State(BSTR* result) { return ReturnText(lookup_, &ZipLookup::State, result); }

HRESULT Wendmoor::LoadZipCode(BSTR* ZipCode) {
  return Guard([&] { lookup_.LoadZipCode(ViewOf(Required(ZipCode))); });
}

HRESULT Wendmoor::ShowAboutDialog() { return E_NOTIMPL; }

HRESULT Wendmoor::get_StateAbbreviated(VARIANT_BOOL* result) {
  return Guard([&] { Out(result) = lookup_.StateAbbreviated(); });
}

HRESULT Wendmoor::put_StateAbbreviated(VARIANT_BOOL New_StateAbbreviated) {
  return Guard([&] { lookup_.SetStateAbbreviated(New_StateAbbreviated); });
}

}  // namespace wendmoor
