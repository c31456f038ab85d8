#include "control/Persistence.h"

#include "Wendlore.h"
#include "control/Errors.h"

namespace wendmoor {

HRESULT Persistence::GetClassID(CLSID* clsid) {
  return Guard([&] { Out(clsid) = CLSID_Wendmoor; });
}

HRESULT Persistence::InitNew() {
  return Guard([&] {
    UserControl_InitProperties();
    dirty_ = false;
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

void Persistence::LoadFrom(PropertyBag&& bag) {
  UserControl_ReadProperties(bag);
  dirty_ = false;
}

void Persistence::SaveTo(PropertyBag&& bag, bool clear_dirty) {
  UserControl_WriteProperties(bag);
  if (clear_dirty) dirty_ = false;
}

}  // namespace wendmoor
