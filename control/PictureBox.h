// An off-screen picture inside a single fixed border.
#pragma once

#include <windows.h>

#include <string_view>

#include "control/Gdi.h"
#include "control/Twips.h"

namespace wendmoor {

// Positions count from the top left corner of the drawing area, inside the border. Boxes are
// measured in pixels and text in twips.
class PictureBox {
 public:
  // The size includes the border.
  explicit PictureBox(TwipSize size);

  // The drawing area, in pixels.
  float ScaleWidth() const;
  float ScaleHeight() const;

  // Paints every pixel that the box touches.
  void FillBox(float left, float top, float right, float bottom, COLORREF color);

  void SetFont(const Font& font);
  void SetForeColor(COLORREF color);
  TwipSize Measure(std::wstring_view text) const;
  void Print(float x, float y, std::wstring_view text);

  // Copies the picture, border and all, so that it fills `bounds` and touches nothing else.
  void Show(HDC target, const RECTL& bounds) const;

 private:
  void Fill(const RECT& area, COLORREF color);

  SIZE pixels_;
  BITMAPINFO format_ = {};
  void* bits_ = nullptr;
  GdiObject<HBITMAP> image_;
  GdiObject<HFONT> font_;
  MemoryDc dc_ = MakeMemoryDc();  // Last, so that it goes before the objects selected into it.
};

}  // namespace wendmoor
