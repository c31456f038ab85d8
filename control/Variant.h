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
  Variant& operator=(Variant&& other) noexcept {
    if (this != &other) {
      VariantClear(this);
      static_cast<VARIANT&>(*this) = other;
      other.vt = VT_EMPTY;
    }
    return *this;
  }
  ~Variant() { VariantClear(this); }
};

// What a Variant from outside stands for, once each reference to a Variant has been followed.
// The platform's routines follow every pointer in a Variant unchecked, so a null one at any depth,
// a chain of references longer than any host builds, or a value that no valid Variant holds (a
// DECIMAL of more than 28 places) throws E_INVALIDARG.
const VARIANT& Referent(const VARIANT& value);

// Takes charge of a Variant that a host has just filled, such as a bag's entry or an object's
// value. VariantClear frees what it holds unchecked, so one that it could not free safely, an
// array whose descriptor lies, is abandoned unfreed and E_INVALIDARG thrown.
void Adopt(Variant& filled);

// A Variant from outside in `type`, by the platform's rules, which leave a value of that type as it
// is. An object stands for its value, which is fetched and checked here, as is every array, before
// any platform routine sees it. Throws if there is no conversion.
Variant Converted(const VARIANT& value, VARTYPE type);

inline VARIANT_BOOL ToBoolean(const VARIANT& value) { return Converted(value, VT_BOOL).boolVal; }

}  // namespace wendmoor
