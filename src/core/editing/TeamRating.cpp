#include "core/editing/TeamRating.h"

#include <algorithm>

namespace drib {
namespace {

// numerator / denominator to the nearest whole number, halves to even.
int DivideHalfEven(long long numerator, long long denominator) {
  const long long quotient = numerator / denominator;
  const long long twiceRest = 2 * (numerator % denominator);
  // Twice the remainder is compared with the divisor, so no floating point is used. 7/2 gives
  // quotient 3 with twiceRest equal to 2, and 3 is odd, so the result is 4; 5/2 stays 2.
  if (twiceRest > denominator || (twiceRest == denominator && quotient % 2 != 0)) return static_cast<int>(quotient + 1);
  return static_cast<int>(quotient);
}

struct LineBand {
  int upTo;
  Rgb colour;
};
constexpr std::array<LineBand, 11> kLineBands = {{
    {5, {0, 255, 0}},
    {10, {50, 255, 0}},
    {15, {100, 255, 0}},
    {20, {150, 255, 0}},
    {25, {200, 255, 0}},
    {30, {255, 255, 0}},
    {35, {255, 200, 0}},
    {40, {255, 150, 0}},
    {45, {255, 100, 0}},
    {50, {255, 50, 0}},
    {100, {255, 0, 0}},
}};

}  // namespace

TeamRating RateTotal(int total) {
  total = std::clamp(total, 0, kRatingMaxTotal);
  TeamRating rating;
  rating.total = total;
  rating.lastLine = DivideHalfEven(100LL * total, kRatingMaxTotal);
  // For a total of 1050 this gives 625 tenths, so the text is "62.5%". lastLine is 105000/1680 =
  // 62.5, a tie that rounds to 62.
  const int tenths = DivideHalfEven(1000LL * total, kRatingMaxTotal);
  rating.text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) {
    rating.text += '.';
    rating.text += static_cast<char>('0' + tenths % 10);
  }
  rating.text += '%';
  return rating;
}

TeamRating RateTeam(const std::array<SevenSkills, 16>& rows) {
  int total = 0;
  for (const SevenSkills& row : rows)
    for (int skill : row) total += skill;
  return RateTotal(total);
}

Rgb RatingLineColour(int k) {
  for (const LineBand& band : kLineBands)
    if (k <= band.upTo) return band.colour;
  return kLineBands.back().colour;
}

RgbImage DrawRatingBar(const TeamRating& rating, Rgb background) {
  RgbImage bar(kRatingWidth, kRatingHeight, background);
  for (int k = 0; k <= rating.lastLine; ++k) {
    const int x = k / 2;
    if (x >= bar.width) break;
    for (int y = 0; y <= kRatingLineBottom; ++y) bar.at(x, y) = RatingLineColour(k);
  }
  return bar;
}

}  // namespace drib
