#include "control/Wendmoor.h"

#include "control/DispatchIds.h"
#include "control/Errors.h"
#include "control/dlgAbout.h"

namespace wendmoor {
namespace {

constexpr wchar_t kEntry[] = L"StateAbbreviated";

// A null BSTR is the empty text.
TextView ViewOf(BSTR text) { return {reinterpret_cast<const char16_t*>(text), SysStringLen(text)}; }

// Hands the caller its own copy of what `member` of the lookup shows: the one copy on the way.
template <class Shown>
HRESULT ReturnText(const ZipLookup& lookup, Shown (ZipLookup::*member)() const, BSTR* result) {
  return Guard([&] {
    Out(result);
    const Shown shown = (lookup.*member)();
    const TextView text = shown;
    *result = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), text.size());
    if (!*result) throw ComError{E_OUTOFMEMORY};
  });
}

}  // namespace

Wendmoor::Wendmoor()
    : lookup_([this](TextView /*name*/) { PropertyChanged(DISPID_STATEABBREVIATED); }) {
  UserControl_Resize();  // A container may ask for the size before it gives one.
}

HRESULT Wendmoor::City(BSTR* result) { return ReturnText(lookup_, &ZipLookup::City, result); }

HRESULT Wendmoor::AreaCode(BSTR* result) {
  return ReturnText(lookup_, &ZipLookup::AreaCode, result);
}

HRESULT Wendmoor::State(BSTR* result) { return ReturnText(lookup_, &ZipLookup::State, result); }

HRESULT Wendmoor::LoadZipCode(BSTR* ZipCode) {
  return Guard([&] { lookup_.LoadZipCode(ViewOf(Required(ZipCode))); });
}

HRESULT Wendmoor::ShowAboutDialog() {
  const auto self = KeepAlive(this);
  return Guard(dlgAbout::ShowModal);
}

HRESULT Wendmoor::get_StateAbbreviated(VARIANT_BOOL* result) {
  return Guard([&] { Out(result) = lookup_.StateAbbreviated(); });
}

HRESULT Wendmoor::put_StateAbbreviated(VARIANT_BOOL New_StateAbbreviated) {
  const auto self = KeepAlive(this);
  return Guard([&] { lookup_.SetStateAbbreviated(New_StateAbbreviated); });
}

void Wendmoor::UserControl_InitProperties() { lookup_.RestoreStateAbbreviated(kTrue); }

void Wendmoor::UserControl_ReadProperties(PropertyBag& PropBag) {
  lookup_.RestoreStateAbbreviated(ToBoolean(PropBag.ReadProperty(kEntry, Variant(VT_I2, 1))));
}

// The default, 1, is neither True nor False, so there is never a reason to leave the entry out.
void Wendmoor::UserControl_WriteProperties(PropertyBag& PropBag) {
  PropBag.WriteProperty(kEntry, Variant(VT_BOOL, lookup_.StateAbbreviated()));
}

}  // namespace wendmoor
