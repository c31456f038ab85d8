// What a form designer shows of the control.
#include <string_view>

#include "control/PictureBox.h"
#include "control/Wendmoor.h"

namespace wendmoor {

void Wendmoor::UserControl_Resize() { set_size({.width = 1815, .height = 375}); }

void Wendmoor::UserControl_Paint(HDC target, const RECTL& bounds) {
  constexpr std::wstring_view kCaption = L"Wend Moor";
  constexpr float kLift = 50;  // Twips above the middle.

  PictureBox Picture1(size());
  PaintGradient(Picture1);

  Picture1.SetFont({.name = L"Arial", .points = 10, .bold = true});
  Picture1.SetForeColor(RGB(255, 255, 0));
  const TwipSize caption = Picture1.Measure(kCaption);
  Picture1.Print(size().width / 2 - caption.width / 2,
                 size().height / 2 - caption.height / 2 - kLift, kCaption);
  Picture1.Show(target, bounds);
}

// The bands are thinner than a pixel, so each row shows the last one that touches it.
void Wendmoor::PaintGradient(PictureBox& picture) {
  constexpr int kBands = 64;
  const auto edge = [&](int band) {
    return static_cast<float>(band) * picture.ScaleHeight() / kBands;
  };
  for (int band = 1; band <= kBands; ++band) {
    picture.FillBox(0, edge(band - 1), picture.ScaleWidth(), edge(band), RGB(0, 0, 257 - 4 * band));
  }
}

}  // namespace wendmoor
