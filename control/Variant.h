#pragma once

#include <ole2.h>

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

// What a Variant from outside stands for, once each reference to a Variant has been followed.
// The platform's routines follow every pointer in a Variant unchecked, so a null one at any depth,
// or a chain of references longer than any host builds, throws E_INVALIDARG.
const VARIANT& Referent(const VARIANT& value);

// A Variant from outside in `type`, by the platform's rules, which leave a value of that type as it
// is. Throws if there is no conversion.
Variant Converted(const VARIANT& value, VARTYPE type);

inline VARIANT_BOOL ToBoolean(const VARIANT& value) { return Converted(value, VT_BOOL).boolVal; }

}  // namespace wendmoor
