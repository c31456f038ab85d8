// Starting, loading and saving, for containers with a property bag and for those with a stream.
#pragma once

#include <ocidl.h>

#include "control/PropertyBag.h"

namespace wendmoor {

class Persistence : public IPersistPropertyBag, public IPersistStreamInit {
 public:
  // Both interfaces
  STDMETHODIMP GetClassID(CLSID* clsid) override;
  STDMETHODIMP InitNew() override;

  // IPersistPropertyBag
  STDMETHODIMP Load(IPropertyBag* bag, IErrorLog* log) override;
  STDMETHODIMP Save(IPropertyBag* bag, BOOL clear_dirty, BOOL save_all) override;

  // IPersistStreamInit
  STDMETHODIMP IsDirty() override { return dirty_ ? S_OK : S_FALSE; }
  STDMETHODIMP Load(IStream* stream) override;
  STDMETHODIMP Save(IStream* stream, BOOL clear_dirty) override;
  STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override;

 protected:
  virtual void UserControl_InitProperties() = 0;
  virtual void UserControl_ReadProperties(PropertyBag& PropBag) = 0;
  virtual void UserControl_WriteProperties(PropertyBag& PropBag) = 0;

  void MarkDirty() { dirty_ = true; }

 private:
  // An instance starts once, as new or from what was saved: E_UNEXPECTED after that.
  void RefuseIfStarted() const;
  void Started();
  void LoadFrom(PropertyBag&& bag);
  void SaveTo(PropertyBag&& bag, bool clear_dirty);

  bool started_ = false;
  bool dirty_ = false;
};

}  // namespace wendmoor
