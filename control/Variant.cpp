#include "control/Variant.h"

#include <algorithm>
#include <optional>
#include <span>

#include "control/Errors.h"

namespace wendmoor {
namespace {

// A script's variable passed on by another script is two deep, and so is an object whose value is
// an object; no host goes further. Arrays of Variants nest no deeper either.
constexpr int kDeepest = 4;

// The largest scale of a DECIMAL: the platform's routines index tables by it.
constexpr BYTE kLargestScale = 28;

// The kinds of element that the platform frees one by one, as an array's features say.
constexpr USHORT kElementKinds =
    FADF_BSTR | FADF_UNKNOWN | FADF_DISPATCH | FADF_VARIANT | FADF_RECORD;

const SAFEARRAY* ArrayIn(const VARIANT& value) {
  return value.vt & VT_BYREF ? *value.pparray : value.parray;
}

// Whether the platform may read through every pointer in `value`. An object's value is read
// through the object, and a record is copied through its description.
bool IsValid(const VARIANT& value) {
  const bool by_reference = value.vt & VT_BYREF;
  if (by_reference && !value.byref) return false;
  if (value.vt & VT_ARRAY) return ArrayIn(value) != nullptr;
  switch (value.vt & VT_TYPEMASK) {
    case VT_DISPATCH:
    case VT_UNKNOWN: return by_reference ? *value.ppunkVal : value.punkVal;
    case VT_RECORD: return value.pRecInfo && value.pvRecord;
    case VT_DECIMAL:
      return (by_reference ? value.pdecVal->scale : value.decVal.scale) <= kLargestScale;
    default: return true;
  }
}

// How many elements an array's bounds give, if their bytes fit in the address space.
std::optional<ULONG> ElementCount(const SAFEARRAY& array) {
  if (array.cDims == 0 || array.cbElements == 0) return std::nullopt;
  ULONG count = 1;
  for (const SAFEARRAYBOUND& bound : std::span(array.rgsabound, array.cDims)) {
    if (bound.cElements > 0 && count > MAXLONG / array.cbElements / bound.cElements) {
      return std::nullopt;
    }
    count *= bound.cElements;
  }
  return count;
}

// A record array keeps its description just ahead of the descriptor.
IRecordInfo* RecordInfoOf(const SAFEARRAY& array) {
  return reinterpret_cast<IRecordInfo* const*>(&array)[-1];
}

// NOLINTBEGIN(misc-no-recursion): arrays of Variants nest, no deeper than kDeepest.
bool CanFree(const VARIANT& value, int depth);

// SafeArrayDestroy trusts the features to say what each element is, and the bounds to say how
// many there are. Plain data it frees as one block, whatever the descriptor says of it.
bool CanFree(const SAFEARRAY* array, int depth) {
  if (!array) return true;
  const USHORT kind = array->fFeatures & kElementKinds;
  if (kind == 0) return true;
  if (kind & (kind - 1)) return false;  // Elements of two kinds at once.
  if (kind == FADF_RECORD && !RecordInfoOf(*array)) return false;
  const ULONG size = kind == FADF_RECORD    ? array->cbElements
                     : kind == FADF_VARIANT ? sizeof(VARIANT)
                                            : sizeof(void*);
  const std::optional<ULONG> count = ElementCount(*array);
  if (!count || array->cbElements != size) return false;
  if (*count == 0) return true;
  if (!array->pvData) return false;
  if (kind != FADF_VARIANT) return true;
  if (depth == kDeepest) return false;
  return std::ranges::all_of(std::span(static_cast<const VARIANT*>(array->pvData), *count),
                             [&](const VARIANT& element) { return CanFree(element, depth + 1); });
}

// VariantClear frees nothing behind a reference, and an object or a text as it finds it.
bool CanFree(const VARIANT& value, int depth) {
  if (value.vt & VT_BYREF) return true;
  if (value.vt & VT_ARRAY) return CanFree(value.parray, depth);
  return value.vt != VT_RECORD || value.pRecInfo;
}
// NOLINTEND(misc-no-recursion)

// The object whose value a Variant stands for; null if it holds none.
IDispatch* ObjectIn(const VARIANT& value) {
  if (value.vt == VT_DISPATCH) return value.pdispVal;
  if (value.vt == (VT_DISPATCH | VT_BYREF)) return *value.ppdispVal;
  return nullptr;
}

// Fetched as the platform's conversion would fetch it. An object without a value has no
// conversion.
Variant ValueOf(IDispatch& object) {
  DISPPARAMS no_arguments = {};
  Variant value;
  const HRESULT result =
      object.Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                    &no_arguments, &value, nullptr, nullptr);
  Adopt(value);
  if (FAILED(result)) throw ComError{DISP_E_TYPEMISMATCH};
  return value;
}

// The one conversion of an array: a vector of bytes is the text that they spell, as the platform
// reads it. The platform copies the whole array first, so the descriptor is checked whole here.
BSTR TextOfBytes(const SAFEARRAY& array) {
  const bool sound = array.cDims == 1 && array.cbElements == 1 &&
                     !(array.fFeatures & (kElementKinds | FADF_HAVEIID)) &&
                     (array.pvData || array.rgsabound[0].cElements == 0);
  if (!sound) throw ComError{E_INVALIDARG};
  BSTR text = nullptr;
  Check(BstrFromVector(const_cast<SAFEARRAY*>(&array), &text));
  return text;
}

}  // namespace

const VARIANT& Referent(const VARIANT& value) {
  const VARIANT* current = &value;
  for (int depth = 0; current->vt == (VT_VARIANT | VT_BYREF); ++depth) {
    if (!current->pvarVal || depth == kDeepest) throw ComError{E_INVALIDARG};
    current = current->pvarVal;
  }
  if (!IsValid(*current)) throw ComError{E_INVALIDARG};
  return *current;
}

void Adopt(Variant& filled) {
  if (CanFree(filled, 0)) return;
  filled.vt = VT_EMPTY;
  throw ComError{E_INVALIDARG};
}

// The platform's conversion would fetch an object's value and follow it unchecked, and would copy
// an array before it finds that there is no conversion.
Variant Converted(const VARIANT& value, VARTYPE type) {
  Variant fetched;  // The value of the last object in a chain of objects' values.
  const VARIANT* current = &Referent(value);
  for (int depth = 0; IDispatch* object = ObjectIn(*current); ++depth) {
    if (depth == kDeepest) throw ComError{DISP_E_TYPEMISMATCH};  // A value that never ends.
    fetched = ValueOf(*object);
    current = &Referent(fetched);
  }
  // The platform may ask any other interface for its object's value, unchecked.
  if ((current->vt & VT_TYPEMASK) == VT_UNKNOWN) throw ComError{DISP_E_TYPEMISMATCH};

  Variant converted;
  if (current->vt & VT_ARRAY) {
    if (type != VT_BSTR || (current->vt & VT_TYPEMASK) != VT_UI1) {
      throw ComError{DISP_E_TYPEMISMATCH};
    }
    converted.bstrVal = TextOfBytes(*ArrayIn(*current));
    converted.vt = VT_BSTR;
    return converted;
  }
  Check(VariantChangeType(&converted, const_cast<VARIANT*>(current), 0, type));
  return converted;
}

}  // namespace wendmoor
