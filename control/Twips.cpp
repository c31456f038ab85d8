/*
 * Converts between twips, screen pixels and HIMETRIC, taking the horizontal resolution for both
 * directions.
 */
#include "control/Twips.h"

#include <cmath>

#include "control/Gdi.h"

namespace wendmoor {
namespace {

// About 1.764, so 1440 twips give 2540.
constexpr float kHimetricPerTwip = 2540.0F / kTwipsPerInch;

}  // namespace

float TwipsPerPixel() {
  return kTwipsPerInch / static_cast<float>(GetDeviceCaps(MakeMemoryDc().get(), LOGPIXELSX));
}

// At 96 pixels to the inch, 120 twips give 120 / 15 = 8.
int ToPixels(float twips) { return std::lround(twips / TwipsPerPixel()); }

SIZEL ToHimetric(TwipSize size) {
  return {std::lround(size.width * kHimetricPerTwip), std::lround(size.height * kHimetricPerTwip)};
}

TwipSize FromHimetric(SIZEL size) {
  return {static_cast<float>(size.cx) / kHimetricPerTwip,
          static_cast<float>(size.cy) / kHimetricPerTwip};
}

}  // namespace wendmoor
