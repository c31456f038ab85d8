// The About dialog.
#pragma once

#include <windows.h>

#include <optional>

#include "control/Gdi.h"
#include "control/ThreadModality.h"

namespace wendmoor {

class dlgAbout {
 public:
  // Returns when the dialog has been closed. The library has only one: a call while it is open
  // brings it to the front and returns at once.
  static void ShowModal();

 private:
  using Icon = Owned<HICON, DestroyIcon>;

  dlgAbout();

  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  INT_PTR Handle(UINT message, WPARAM wparam, LPARAM lparam);

  void Load();
  void Unload(HRESULT outcome);
  void AppendVersion();
  void Arrange();
  void AddTooltip();

  void Command1_Click();
  void Label10_Click();

  HWND Control(int id) const { return GetDlgItem(window_, id); }

  GdiObject<HFONT> bold_font_;
  GdiObject<HFONT> link_font_;
  Icon large_icon_;
  Icon small_icon_;
  std::optional<ThreadModality> modality_;
  HWND window_ = nullptr;
  HRESULT outcome_ = S_OK;
};

}  // namespace wendmoor
