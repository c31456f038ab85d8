#include "control/PictureBox.h"

#include <algorithm>
#include <cmath>

namespace wendmoor {
namespace {

constexpr int kBorder = 1;  // Pixels.

// Of `count` pixels spread from `start` to `end` on the target, the whole ones that reach into
// what it shows from `low` to `high`, and where they go.
struct Span {
  int first;
  int count;
  LONG start;
  LONG size;
};

Span Visible(LONG start, LONG end, LONG low, LONG high, int count) {
  const double scale = (static_cast<double>(end) - start) / count;  // Negative when upside down.
  const double from = (low - start) / scale;
  const double to = (high - start) / scale;
  const auto pixel = [&](double at) { return static_cast<int>(std::clamp(at, 0.0, 1.0 * count)); };
  const int first = pixel(std::floor(std::min(from, to)));
  const int last = pixel(std::ceil(std::max(from, to)));
  return {first, last - first, static_cast<LONG>(std::lround(start + first * scale)),
          static_cast<LONG>(std::lround((last - first) * scale))};
}

}  // namespace

PictureBox::PictureBox(TwipSize size) : pixels_{ToPixels(size.width), ToPixels(size.height)} {
  format_.bmiHeader.biSize = sizeof format_.bmiHeader;
  format_.bmiHeader.biWidth = pixels_.cx;
  format_.bmiHeader.biHeight = pixels_.cy;
  format_.bmiHeader.biPlanes = 1;
  format_.bmiHeader.biBitCount = 32;
  format_.bmiHeader.biSizeImage = pixels_.cx * pixels_.cy * sizeof(RGBQUAD);  // Metafiles need it.
  image_.reset(CheckWin32(CreateDIBSection(nullptr, &format_, DIB_RGB_COLORS, &bits_, nullptr, 0)));
  CheckWin32(SelectObject(dc_.get(), image_.get()));

  // The border is what remains of this once the drawing area is painted.
  Fill({0, 0, pixels_.cx, pixels_.cy}, GetSysColor(COLOR_WINDOWFRAME));
  IntersectClipRect(dc_.get(), kBorder, kBorder, pixels_.cx - kBorder, pixels_.cy - kBorder);
  SetViewportOrgEx(dc_.get(), kBorder, kBorder, nullptr);
  SetBkMode(dc_.get(), TRANSPARENT);
}

float PictureBox::ScaleWidth() const { return static_cast<float>(pixels_.cx - 2 * kBorder); }
float PictureBox::ScaleHeight() const { return static_cast<float>(pixels_.cy - 2 * kBorder); }

void PictureBox::FillBox(float left, float top, float right, float bottom, COLORREF color) {
  Fill({static_cast<LONG>(std::floor(left)), static_cast<LONG>(std::floor(top)),
        static_cast<LONG>(std::ceil(right)), static_cast<LONG>(std::ceil(bottom))},
       color);
}

void PictureBox::SetFont(const Font& font) {
  GdiObject<HFONT> next = MakeFont(font);
  CheckWin32(SelectObject(dc_.get(), next.get()));
  font_.swap(next);
}

void PictureBox::SetForeColor(COLORREF color) { SetTextColor(dc_.get(), color); }

TwipSize PictureBox::Measure(std::wstring_view text) const {
  SIZE pixels = {};
  CheckWin32(GetTextExtentPoint32W(dc_.get(), text.data(), static_cast<int>(text.size()), &pixels));
  const float scale = TwipsPerPixel();
  return {static_cast<float>(pixels.cx) * scale, static_cast<float>(pixels.cy) * scale};
}

void PictureBox::Print(float x, float y, std::wstring_view text) {
  CheckWin32(
      TextOutW(dc_.get(), ToPixels(x), ToPixels(y), text.data(), static_cast<int>(text.size())));
}

void PictureBox::Show(HDC target, const RECTL& bounds) const {
  GdiFlush();  // The bits are read directly.
  const SavedDc saved(target);
  IntersectClipRect(target, bounds.left, bounds.top, bounds.right, bounds.bottom);
  SetStretchBltMode(target, COLORONCOLOR);

  // GDI is handed only the part that can show, as it may fail on a rectangle far larger than any
  // device. A metafile has no clip box, and is handed the whole.
  RECT shown = {bounds.left, bounds.top, bounds.right, bounds.bottom};
  if (GetClipBox(target, &shown) == NULLREGION) return;
  const Span x = Visible(bounds.left, bounds.right, shown.left, shown.right, pixels_.cx);
  const Span y = Visible(bounds.top, bounds.bottom, shown.top, shown.bottom, pixels_.cy);

  // Unlike StretchBlt, this also serves printers and metafiles. It returns 0 when all is clipped.
  // The rows of the image run from the bottom up.
  const int lines = StretchDIBits(target, x.start, y.start, x.size, y.size, x.first,
                                  pixels_.cy - y.first - y.count, x.count, y.count, bits_, &format_,
                                  DIB_RGB_COLORS, SRCCOPY);
  if (static_cast<DWORD>(lines) == GDI_ERROR) throw ComError{VIEW_E_DRAW};
}

void PictureBox::Fill(const RECT& area, COLORREF color) {
  SetDCBrushColor(dc_.get(), color);
  CheckWin32(FillRect(dc_.get(), &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH))));
}

}  // namespace wendmoor
