#pragma once

#include "core/editing/SkillRules.h"

namespace drib {

// The contrast ratio of two colours as the accessibility guidelines for the
// web define it: (L1 + 0.05) / (L2 + 0.05) of their relative luminances,
// the lighter first; from 1 (the same colour) to 21 (black on white).
double ContrastRatio(const Rgb& a, const Rgb& b);

// The least contrast at which text stays legible: the guidelines' figure for
// large or bold text, which the windows' bold values and captions are.
inline constexpr double kLegibleContrast = 3.0;

// `preferred` when it is legible on `background`, else `fallback`: a fixed
// colour of the design kept on the light backgrounds it was made for and
// given up on a dark one.
Rgb LegibleOn(const Rgb& background, const Rgb& preferred, const Rgb& fallback);

}  // namespace drib
