#pragma once

#include <array>
#include <string>

#include "core/editing/BestSkills.h"
#include "core/editing/RgbImage.h"

namespace drib {

// The rating picture: a bar of coloured vertical lines, half a pixel apart,
// with the percentage written over it.
inline constexpr int kRatingWidth = 49;
inline constexpr int kRatingHeight = 19;
inline constexpr int kRatingLineBottom = 15;
inline constexpr int kRatingMaxTotal = 16 * 7 * 15;

struct TeamRating {
  int total = 0;     // the sum of all 112 skills as shown, 0..1680
  int lastLine = 0;  // the bar's lines are k = 0..lastLine: the percentage rounded, halves to even
  std::string text;  // the percentage to one decimal, "50%" or "62.5%"
};

// The rating of a team from the skills of its sixteen rows, each counted
// with its full value (a marked skill with its mark).
TeamRating RateTeam(const std::array<SevenSkills, 16>& rows);
TeamRating RateTotal(int total);

// The colour of line k of the bar: green for a weak team, through yellow, to
// red for a strong one.
Rgb RatingLineColour(int k);

// The bar alone on the background: line k covers pixel column k / 2 from the
// top row to row 15; where two lines share a column the later one shows.
// Columns beyond the picture are cut off.
RgbImage DrawRatingBar(const TeamRating& rating, Rgb background);

}  // namespace drib
