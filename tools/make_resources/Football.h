#pragma once

#include <optional>

#include "core/editing/Bmp8.h"

namespace drib::pictures {

// The colour of a shaded football of radius 1 centred at the origin, seen
// from the front and lit from the upper left, at (u, v) with v growing
// downwards; no colour off the ball.
std::optional<BmpColor> FootballColor(double u, double v);

}  // namespace drib::pictures
