#include "control/Persistence.h"

#include "Wendlore.h"
#include "control/ComObject.h"
#include "control/Errors.h"

namespace wendmoor {

template <class Body>
HRESULT Persistence::Run(const Body& body) {
  const auto self = KeepAlive(static_cast<IPersistStreamInit*>(this));
  return Guard(body);
}

HRESULT Persistence::GetClassID(CLSID* clsid) {
  return Guard([&] { Out(clsid) = CLSID_Wendmoor; });
}

HRESULT Persistence::InitNew() {
  return Guard([&] { StartWith([&] { UserControl_InitProperties(); }); });
}

HRESULT Persistence::Load(IPropertyBag* bag, IErrorLog* log) {
  return Run([&] { LoadFrom(ContainerBag(Required(bag), log)); });
}

HRESULT Persistence::Save(IPropertyBag* bag, BOOL clear_dirty, BOOL /*save_all*/) {
  return Run([&] { SaveTo(ContainerBag(Required(bag), nullptr), clear_dirty); });
}

HRESULT Persistence::Load(IStream* stream) {
  return Run([&] { LoadFrom(StreamBag(Required(stream))); });
}

HRESULT Persistence::Save(IStream* stream, BOOL clear_dirty) {
  return Run([&] { SaveTo(StreamBag(Required(stream)), clear_dirty); });
}

HRESULT Persistence::GetSizeMax(ULARGE_INTEGER* size) {
  return Guard([&] { Out(size).QuadPart = sizeof(StreamBag::Record); });
}

// Started only once the properties are in: a container may try again after a failed load.
template <class Body>
void Persistence::StartWith(const Body& read_properties) {
  if (start_ != Start::kNone) throw ComError{E_UNEXPECTED};
  start_ = Start::kUnderWay;
  try {
    read_properties();
  } catch (...) {
    start_ = Start::kNone;
    throw;
  }
  start_ = Start::kDone;
  saved_changes_ = ++changes_;
}

void Persistence::LoadFrom(PropertyBag&& bag) {
  StartWith([&] { UserControl_ReadProperties(bag); });
}

// A change made while the bag or stream is written may be missing from what was written, so it
// leaves the control dirty: a put, or the start of an instance that was saved before it started.
void Persistence::SaveTo(PropertyBag&& bag, bool clear_dirty) {
  const std::uint64_t written = changes_;
  UserControl_WriteProperties(bag);
  if (clear_dirty) saved_changes_ = written;
}

}  // namespace wendmoor
