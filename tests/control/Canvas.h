#pragma once

#include <windows.h>

#include <vector>

#include "control/Owners.h"

namespace wendmoor::test {

// A bitmap to draw on and to inspect.
class Canvas {
 public:
  static constexpr COLORREF kBlank = RGB(255, 0, 255);

  Canvas(int width, int height);

  HDC dc() const { return dc_.get(); }

  // In device pixels, whatever has been done to the context.
  COLORREF At(int x, int y) const;
  std::vector<COLORREF> Pixels() const;

  // The smallest rectangle around the pixels of `color`, or around those of any other.
  RECT BoundsOf(COLORREF color) const { return Bounds(color, true); }
  RECT Painted() const { return Bounds(kBlank, false); }

  // Writes a BMP file beside the control, for a person to look at.
  void Save(const wchar_t* name) const;

 private:
  RECT Bounds(COLORREF color, bool equal) const;

  BITMAPINFO format_ = {};
  RGBQUAD* bits_ = nullptr;
  Owned<HBITMAP, DeleteObject> bitmap_;
  Owned<HDC, DeleteDC> dc_;
};

}  // namespace wendmoor::test
