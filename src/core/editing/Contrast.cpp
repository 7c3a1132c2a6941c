/*
 * Computes the web-guideline contrast ratio from sRGB channels, and uses it to pick a text colour
 * that stays legible.
 */
#include "core/editing/Contrast.h"

#include <algorithm>
#include <cmath>

namespace drib {
namespace {

// One sRGB channel 0..255 made linear.
double Linear(int channel) {
  const double c = std::clamp(channel, 0, 255) / 255.0;
  // This is the sRGB transfer curve: linear below 0.04045 and a 2.4 power above it, so 0 maps to 0
  // and 255 maps to 1.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const Rgb& colour) {
  return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

}  // namespace

double ContrastRatio(const Rgb& a, const Rgb& b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  // For black on white this gives (1 + 0.05) / (0 + 0.05) = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb LegibleOn(const Rgb& background, const Rgb& preferred, const Rgb& fallback) {
  return ContrastRatio(preferred, background) >= kLegibleContrast ? preferred : fallback;
}

}  // namespace drib
