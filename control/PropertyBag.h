// Where a control's properties are saved: a container's property bag, or its stream.
#pragma once

#include <ocidl.h>

#include "control/Variant.h"

namespace wendmoor {

// Both operations throw when they fail.
class PropertyBag {
 public:
  virtual Variant ReadProperty(const wchar_t* name, Variant default_value) = 0;
  virtual void WriteProperty(const wchar_t* name, Variant value) = 0;

 protected:
  ~PropertyBag() = default;
};

class ContainerBag final : public PropertyBag {
 public:
  ContainerBag(IPropertyBag& bag, IErrorLog* log) : bag_(bag), log_(log) {}

  Variant ReadProperty(const wchar_t* name, Variant default_value) override;
  void WriteProperty(const wchar_t* name, Variant value) override;

 private:
  IPropertyBag& bag_;
  IErrorLog* log_;
};

// Holds the control's one Boolean as a Record, without its name.
class StreamBag final : public PropertyBag {
 public:
  // Saved forms contain this, little-endian: a change needs a new version.
  struct Record {
    char signature[4] = {'W', 'N', 'D', 'M'};
    WORD version = 1;
    VARIANT_BOOL value = VARIANT_FALSE;
  };

  explicit StreamBag(IStream& stream) : stream_(stream) {}

  Variant ReadProperty(const wchar_t* name, Variant default_value) override;
  void WriteProperty(const wchar_t* name, Variant value) override;

 private:
  IStream& stream_;
};

}  // namespace wendmoor
