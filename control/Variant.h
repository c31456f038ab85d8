#pragma once

#include <ole2.h>

#include "control/Errors.h"

namespace wendmoor {

// A VARIANT that owns its value.
class Variant : public VARIANT {
 public:
  Variant() : VARIANT{} {}

  // For the 16-bit types, VT_BOOL and VT_I2.
  Variant(VARTYPE type, short value) : VARIANT{} {
    vt = type;
    iVal = value;
  }

  Variant(Variant&& other) noexcept : VARIANT(other) { other.vt = VT_EMPTY; }
  ~Variant() { VariantClear(this); }
};

// By the platform's rules, which leave a Boolean as it is. Throws if there is no conversion.
inline VARIANT_BOOL ToBoolean(const VARIANT& value) {
  Variant converted;
  Check(VariantChangeType(&converted, const_cast<VARIANT*>(&value), 0, VT_BOOL));
  return converted.boolVal;
}

}  // namespace wendmoor
