/*
 * Builds GDI fonts from sizes in points.
 */
#include "control/Gdi.h"

#include "control/Twips.h"

namespace wendmoor {

GdiObject<HFONT> MakeFont(const Font& font) {
  LOGFONTW wanted = {};
  // Negative, so that GDI matches the height of the characters and not of the cell, which includes
  // internal leading.
  wanted.lfHeight = -ToPixels(font.points * kTwipsPerPoint);
  wanted.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  wanted.lfUnderline = font.underlined;
  wanted.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(wanted.lfFaceName, font.name, LF_FACESIZE);
  return GdiObject<HFONT>(CheckWin32(CreateFontIndirectW(&wanted)));
}

}  // namespace wendmoor
