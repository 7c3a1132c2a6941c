#pragma once

#include <array>

#include "core/editing/SkillRules.h"

namespace drib {

// The ten kit colours; a team's kit colour bytes index into it.
inline constexpr std::array<Rgb, 10> KitPalette = {{
    {153, 153, 153},  // grey
    {255, 255, 255},  // white
    {0, 0, 0},        // black
    {255, 119, 17},   // orange
    {255, 0, 0},      // red
    {0, 0, 255},      // blue
    {170, 68, 0},     // brown
    {136, 136, 255},  // light blue
    {51, 136, 0},     // green
    {255, 255, 0},    // yellow
}};

}  // namespace drib
