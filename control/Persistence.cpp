#include "control/Persistence.h"

#include "Wendlore.h"
#include "control/Errors.h"

namespace wendmoor {

HRESULT Persistence::GetClassID(CLSID* clsid) {
  return Guard([&] { Out(clsid) = CLSID_Wendmoor; });
}

HRESULT Persistence::InitNew() {
  return Guard([&] {
    RefuseIfStarted();
    UserControl_InitProperties();
    Started();
  });
}

HRESULT Persistence::Load(IPropertyBag* bag, IErrorLog* log) {
  return Guard([&] { LoadFrom(ContainerBag(Required(bag), log)); });
}

HRESULT Persistence::Save(IPropertyBag* bag, BOOL clear_dirty, BOOL /*save_all*/) {
  return Guard([&] { SaveTo(ContainerBag(Required(bag), nullptr), clear_dirty); });
}

HRESULT Persistence::Load(IStream* stream) {
  return Guard([&] { LoadFrom(StreamBag(Required(stream))); });
}

HRESULT Persistence::Save(IStream* stream, BOOL clear_dirty) {
  return Guard([&] { SaveTo(StreamBag(Required(stream)), clear_dirty); });
}

HRESULT Persistence::GetSizeMax(ULARGE_INTEGER* size) {
  return Guard([&] { Out(size).QuadPart = sizeof(StreamBag::Record); });
}

void Persistence::RefuseIfStarted() const {
  if (started_) throw ComError{E_UNEXPECTED};
}

// Not before the properties are in: a container may try again after a failed load.
void Persistence::Started() {
  started_ = true;
  dirty_ = false;
}

void Persistence::LoadFrom(PropertyBag&& bag) {
  RefuseIfStarted();
  UserControl_ReadProperties(bag);
  Started();
}

void Persistence::SaveTo(PropertyBag&& bag, bool clear_dirty) {
  UserControl_WriteProperties(bag);
  if (clear_dirty) dirty_ = false;
}

}  // namespace wendmoor
