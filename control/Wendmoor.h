// The control: the lookup behind its automation interface, and its answers to the container.
#pragma once

#include "control/UserControl.h"
#include "core/ZipLookup.h"

namespace wendmoor {

class PictureBox;

class Wendmoor final : public UserControl {
 public:
  Wendmoor();

  // _Wendmoor
  STDMETHODIMP City(BSTR* result) override;
  STDMETHODIMP AreaCode(BSTR* result) override;
  STDMETHODIMP State(BSTR* result) override;
  STDMETHODIMP LoadZipCode(BSTR* ZipCode) override;
  STDMETHODIMP ShowAboutDialog() override;
  STDMETHODIMP get_StateAbbreviated(VARIANT_BOOL* result) override;
  STDMETHODIMP put_StateAbbreviated(VARIANT_BOOL New_StateAbbreviated) override;

 private:
  // Saved state
  void UserControl_InitProperties() override;
  void UserControl_ReadProperties(PropertyBag& PropBag) override;
  void UserControl_WriteProperties(PropertyBag& PropBag) override;

  // The design-time face, in Face.cpp
  void UserControl_Resize() override;
  void UserControl_Paint(HDC target, const RECTL& bounds) override;
  static void PaintGradient(PictureBox& picture);

  ZipLookup lookup_;
};

}  // namespace wendmoor
