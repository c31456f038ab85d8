// The control: the lookup behind its automation interface.
#pragma once

#include "control/ClassInfo.h"
#include "control/ComObject.h"
#include "control/Dispatch.h"
#include "core/ZipLookup.h"

namespace wendmoor {

class Wendmoor final : public ComObject<Dispatch, ClassInfo> {
 public:
  STDMETHODIMP QueryInterface(REFIID iid, void** object) override;

  // _Wendmoor
  STDMETHODIMP City(BSTR* result) override;
  STDMETHODIMP AreaCode(BSTR* result) override;
  STDMETHODIMP State(BSTR* result) override;
  STDMETHODIMP LoadZipCode(BSTR* ZipCode) override;
  STDMETHODIMP ShowAboutDialog() override;
  STDMETHODIMP get_StateAbbreviated(VARIANT_BOOL* result) override;
  STDMETHODIMP put_StateAbbreviated(VARIANT_BOOL New_StateAbbreviated) override;

 private:
  ZipLookup lookup_;
};

}  // namespace wendmoor
