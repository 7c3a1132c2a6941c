#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace drib {

inline constexpr std::size_t kPriceCount = 50;
inline constexpr std::size_t kStarRowCount = 10;

// The 50 price labels; a player's valueIndex points into it.
extern const std::array<std::string_view, kPriceCount> PriceTable;

// Each skill 8..15 counts as its unmarked form s - 8; the sum of the seven is the index.
int ValueFromSkills(int pa, int ve, int he, int ta, int co, int sp, int fi);

// Index of the label, 0 when it is none (exact, case-sensitive).
int PriceIndexOfLabel(std::string_view label);

// Star row 0..9 of a label, 0 when it is none.
int StarRowOfLabel(std::string_view label);

}  // namespace drib
