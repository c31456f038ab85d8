// Starting, loading and saving, for containers with a property bag and for those with a stream.
#pragma once

#include <ocidl.h>

#include <cstdint>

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
  STDMETHODIMP IsDirty() override { return changes_ != saved_changes_ ? S_OK : S_FALSE; }
  STDMETHODIMP Load(IStream* stream) override;
  STDMETHODIMP Save(IStream* stream, BOOL clear_dirty) override;
  STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override;

 protected:
  virtual void UserControl_InitProperties() = 0;
  virtual void UserControl_ReadProperties(PropertyBag& PropBag) = 0;
  virtual void UserControl_WriteProperties(PropertyBag& PropBag) = 0;

  void MarkDirty() { ++changes_; }

 private:
  enum class Start { kNone, kUnderWay, kDone };

  // Runs the body of a method that calls out to the host's bag or stream, which may release us.
  template <class Body>
  HRESULT Run(const Body& body);

  // An instance starts once, as new or from what was saved: E_UNEXPECTED after that, and while
  // it starts, when a bag that it reads from asks for another start.
  template <class Body>
  void StartWith(const Body& read_properties);
  void LoadFrom(PropertyBag&& bag);
  void SaveTo(PropertyBag&& bag, bool clear_dirty);

  Start start_ = Start::kNone;
  // Every change is counted, and so is a start, which may replace what a save is writing. The
  // control is clean while the count is what it was when the properties were last loaded, or last
  // read to be saved and cleaned. At a change a nanosecond, 64 bits last for centuries, so no
  // number of changes brings the count back to what was saved.
  std::uint64_t changes_ = 0;
  std::uint64_t saved_changes_ = 0;
};

}  // namespace wendmoor
