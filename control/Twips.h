// The control and its dialog are laid out in twips, 1440 to the inch.
#pragma once

#include <windows.h>

namespace wendmoor {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPoint = 20;

struct TwipSize {
  float width;
  float height;
};

// On this screen: 15 at the usual resolution.
float TwipsPerPixel();

// To the nearest screen pixel.
int ToPixels(float twips);

// Containers measure in hundredths of a millimetre.
SIZEL ToHimetric(TwipSize size);
TwipSize FromHimetric(SIZEL size);

}  // namespace wendmoor
