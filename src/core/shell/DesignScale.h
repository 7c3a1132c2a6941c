#pragma once

#include "core/shell/WindowPlacement.h"

namespace drib {

// The windows are laid out at fixed positions made for a desktop font of
// kDesignPointSize. A larger font grows them, positions, sizes and their own
// fonts alike, by the ratio of the two sizes, so that text keeps the room it
// was given; a smaller font leaves them as designed.
inline constexpr double kDesignPointSize = 9.0;

// The factor for a desktop font of `pointSize`: at least 1. A size that is
// not a positive number (a font given in pixels reports -1) gives 1.
double DesignScale(double pointSize);

// `rect` grown by `scale` from the origin of its parent. The edges are
// scaled, not the width and height, so that controls that touched at the
// design size still touch and those apart never overlap.
ScreenRect ScaledRect(const ScreenRect& rect, double scale);

// A length (a width, a height, a font's size in pixels) grown by `scale`,
// to the nearest pixel.
int ScaledLength(int length, double scale);

}  // namespace drib
