#include "control/PropertyBag.h"

#include <algorithm>

#include "control/Errors.h"

namespace wendmoor {

static_assert(sizeof(StreamBag::Record) == 8);

Variant ContainerBag::ReadProperty(const wchar_t* name, Variant default_value) {
  Variant value;  // Empty, which asks for the entry in whatever type the bag holds it.
  const HRESULT result = bag_.Read(name, &value, log_);
  Adopt(value);
  if (result == E_INVALIDARG) return default_value;  // How a bag says "no such entry".
  Check(result);
  return value;
}

void ContainerBag::WriteProperty(const wchar_t* name, Variant value) {
  Check(bag_.Write(name, &value));
}

Variant StreamBag::ReadProperty(const wchar_t* /*name*/, Variant /*default_value*/) {
  constexpr Record kOurs;
  Record record;
  ULONG size = 0;
  Check(stream_.Read(&record, sizeof record, &size));
  if (size != sizeof record) throw ComError{STG_E_READFAULT};
  if (!std::ranges::equal(record.signature, kOurs.signature) || record.version != kOurs.version) {
    throw ComError{STG_E_INVALIDHEADER};
  }
  return {VT_BOOL, record.value};
}

void StreamBag::WriteProperty(const wchar_t* /*name*/, Variant value) {
  const Record record = {.value = ToBoolean(value)};
  ULONG size = 0;
  Check(stream_.Write(&record, sizeof record, &size));
  if (size != sizeof record) throw ComError{STG_E_MEDIUMFULL};
}

}  // namespace wendmoor
