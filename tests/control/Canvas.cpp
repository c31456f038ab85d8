/*
 * Gives tests a 32-bit bitmap in memory that GDI draws on through a device context while the code
 * reads the same pixels through `bits_`. The rows lie bottom-up, which both the pixel lookup and
 * the BMP writer rely on. Searches for a colour go through Pixels, which flushes GDI first.
 */
#include "tests/control/Canvas.h"

#include <algorithm>
#include <fstream>

#include "tests/control/Host.h"

namespace wendmoor::test {

Canvas::Canvas(int width, int height) : dc_(CreateCompatibleDC(nullptr)) {
  format_.bmiHeader.biSize = sizeof format_.bmiHeader;
  format_.bmiHeader.biWidth = width;
  format_.bmiHeader.biHeight = height;
  format_.bmiHeader.biPlanes = 1;
  format_.bmiHeader.biBitCount = 32;
  format_.bmiHeader.biSizeImage = width * height * sizeof(RGBQUAD);
  bitmap_.reset(CreateDIBSection(nullptr, &format_, DIB_RGB_COLORS,
                                 reinterpret_cast<void**>(&bits_), nullptr, 0));
  REQUIRE(bitmap_);
  // The header declares `dc_` after `bitmap_`, so the context is destroyed first; a bitmap cannot
  // be deleted while selected into one.
  SelectObject(dc(), bitmap_.get());
  std::fill_n(bits_, width * height, RGBQUAD{GetBValue(kBlank), 0, GetRValue(kBlank), 0});
}

COLORREF Canvas::At(int x, int y) const {
  // On a 121 by 25 canvas, (0, 0) is element 24 * 121 = 2904. Coordinates are not checked.
  const RGBQUAD pixel = bits_[(format_.bmiHeader.biHeight - 1 - y) * format_.bmiHeader.biWidth + x];
  return RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue);
}

std::vector<COLORREF> Canvas::Pixels() const {
  GdiFlush();
  std::vector<COLORREF> pixels;
  for (int y = 0; y < format_.bmiHeader.biHeight; ++y) {
    for (int x = 0; x < format_.bmiHeader.biWidth; ++x) pixels.push_back(At(x, y));
  }
  return pixels;
}

RECT Canvas::Bounds(COLORREF color, bool equal) const {
  RECT bounds = {};
  int index = 0;
  for (const COLORREF found : Pixels()) {
    const auto [y, x] = std::div(index++, static_cast<int>(format_.bmiHeader.biWidth));
    const RECT pixel = {x, y, x + 1, y + 1};
    // UnionRect ignores empty rectangles, so the initial one does not pull in the origin, and no
    // match leaves it empty.
    if ((found == color) == equal) UnionRect(&bounds, &bounds, &pixel);
  }
  return bounds;
}

void Canvas::Save(const wchar_t* name) const {
  const BITMAPINFOHEADER& info = format_.bmiHeader;
  constexpr DWORD kHeaders = sizeof(BITMAPFILEHEADER) + sizeof info;
  const BITMAPFILEHEADER header = {MAKEWORD('B', 'M'), kHeaders + info.biSizeImage, 0, 0, kHeaders};
  std::ofstream file(BuiltControl().replace_filename(name), std::ios::binary);
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  file.write(reinterpret_cast<const char*>(&info), sizeof info);
  file.write(reinterpret_cast<const char*>(bits_), static_cast<int>(info.biSizeImage));
}

}  // namespace wendmoor::test
