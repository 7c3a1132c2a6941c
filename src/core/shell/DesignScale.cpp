/*
 * Turns the desktop font size into a factor of at least 1 and grows lengths and rectangles by it,
 * rounding each to the nearest pixel.
 */
#include "core/shell/DesignScale.h"

#include <cmath>

namespace drib {

double DesignScale(double pointSize) {
  if (!(pointSize > kDesignPointSize)) return 1.0;  // also NaN and -1
  // For example, a 12-point font gives 12 / 9, about 1.333.
  return pointSize / kDesignPointSize;
}

int ScaledLength(int length, double scale) { return static_cast<int>(std::lround(length * scale)); }

ScreenRect ScaledRect(const ScreenRect& rect, double scale) {
  const int left = ScaledLength(rect.x, scale), top = ScaledLength(rect.y, scale);
  // With x 10 and width 5 at scale 1.5, left is 15 and the right edge is lround(22.5) = 23, so the
  // width is 8.
  return {left, top, ScaledLength(rect.right(), scale) - left, ScaledLength(rect.bottom(), scale) - top};
}

}  // namespace drib
