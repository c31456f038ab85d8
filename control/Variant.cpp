#include "control/Variant.h"

#include "control/Errors.h"

namespace wendmoor {
namespace {

// A script's variable passed on by another script is two deep; no host goes further.
constexpr int kDeepestReference = 4;

// An object's value is read through the object, and a record is copied through its description.
bool HasNullPointer(const VARIANT& value) {
  const bool by_reference = value.vt & VT_BYREF;
  if (by_reference && !value.byref) return true;
  if (value.vt & VT_ARRAY) return false;
  switch (value.vt & VT_TYPEMASK) {
    case VT_DISPATCH:
    case VT_UNKNOWN: return !(by_reference ? *value.ppunkVal : value.punkVal);
    case VT_RECORD: return !value.pRecInfo || !value.pvRecord;
    default: return false;
  }
}

}  // namespace

const VARIANT& Referent(const VARIANT& value) {
  const VARIANT* current = &value;
  for (int depth = 0; current->vt == (VT_VARIANT | VT_BYREF); ++depth) {
    if (!current->pvarVal || depth == kDeepestReference) throw ComError{E_INVALIDARG};
    current = current->pvarVal;
  }
  if (HasNullPointer(*current)) throw ComError{E_INVALIDARG};
  return *current;
}

Variant Converted(const VARIANT& value, VARTYPE type) {
  Variant converted;
  Check(VariantChangeType(&converted, const_cast<VARIANT*>(&Referent(value)), 0, type));
  return converted;
}

}  // namespace wendmoor
