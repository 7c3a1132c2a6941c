/*
 * Checks team rating in three stages. RowsSummingTo spreads a wanted total over sixteen rows of
 * seven skills, and RateTeam turns them into a total, a percentage text and a last bar line.
 * DrawRatingBar then paints that many lines into a fixed-size picture. The full total is 16 × 7 ×
 * 15 = 1680, so 840 is 50%. Pixel checks compare against RatingLineColour, so the bar and the
 * colour scale are tested together.
 */
#include <gtest/gtest.h>

#include "core/editing/TeamRating.h"

namespace drib {
namespace {

constexpr Rgb kWhite{255, 255, 255};

// Sixteen rows whose skills add up to `total`.
std::array<SevenSkills, 16> RowsSummingTo(int total) {
  std::array<SevenSkills, 16> rows{};
  for (SevenSkills& row : rows)
    for (int& skill : row) {
      // Each skill takes up to 15 before the next is filled, keeping every value in 0..15. For
      // example, 23 becomes 15 then 8.
      skill = std::min(total, 15);
      total -= skill;
    }
  return rows;
}

struct Case {
  int total;
  const char* text;
  int lastLine;
};

TEST(TeamRating, PercentTextAndBarLength) {
  const Case cases[] = {
      {0, "0%", 0},
      {840, "50%", 50},
      {1050, "62.5%", 62},      // 62.5 rounds to the even 62
      {1059, "63%", 63},        // 63.04 shown to one decimal is 63.0
      {21, "1.2%", 1},          // 1.25: the tenths round to even
      {63, "3.8%", 4},          // 3.75
      {1, "0.1%", 0},
      {1680, "100%", 100},
      {1679, "99.9%", 100},
  };
  for (const Case& c : cases) {
    const TeamRating rating = RateTeam(RowsSummingTo(c.total));
    EXPECT_EQ(rating.total, c.total);
    EXPECT_EQ(rating.text, c.text) << c.total;
    EXPECT_EQ(rating.lastLine, c.lastLine) << c.total;
  }
}

TEST(TeamRating, MarkedSkillsCountWithTheirMark) {
  std::array<SevenSkills, 16> rows{};
  // Only one row is filled, so the total is that row's sum, 15 + 8 = 23.
  rows[3] = {15, 8, 0, 0, 0, 0, 0};
  EXPECT_EQ(RateTeam(rows).total, 23);
}

TEST(TeamRating, LineColoursRunFromGreenToRed) {
  const std::pair<int, Rgb> samples[] = {
      {0, {0, 255, 0}},     {5, {0, 255, 0}},     {6, {50, 255, 0}},   {15, {100, 255, 0}}, {16, {150, 255, 0}},
      {25, {200, 255, 0}},  {26, {255, 255, 0}},  {35, {255, 200, 0}}, {40, {255, 150, 0}}, {45, {255, 100, 0}},
      {50, {255, 50, 0}},   {51, {255, 0, 0}},    {100, {255, 0, 0}},
  };
  for (const auto& [k, colour] : samples) EXPECT_EQ(RatingLineColour(k), colour) << k;
}

TEST(TeamRating, BarLinesHalfAPixelApartTheLaterOneShowing) {
  const RgbImage zero = DrawRatingBar(RateTotal(0), kWhite);
  ASSERT_EQ(zero.width, kRatingWidth);
  ASSERT_EQ(zero.height, kRatingHeight);
  EXPECT_EQ(zero.at(0, 0), RatingLineColour(0));
  EXPECT_EQ(zero.at(0, 15), RatingLineColour(0));
  EXPECT_EQ(zero.at(0, 16), kWhite);
  EXPECT_EQ(zero.at(1, 0), kWhite);

  // 50%: lines 0..50 cover columns 0..25; column 25 holds line 50 alone.
  const RgbImage half = DrawRatingBar(RateTotal(840), kWhite);
  EXPECT_EQ(half.at(25, 7), RatingLineColour(50));
  EXPECT_EQ(half.at(24, 7), RatingLineColour(49));
  EXPECT_EQ(half.at(2, 7), RatingLineColour(5));   // lines 4 and 5
  EXPECT_EQ(half.at(3, 7), RatingLineColour(7));   // lines 6 and 7
  EXPECT_EQ(half.at(26, 7), kWhite);

  // A full bar reaches column 50, beyond the picture's last column 48.
  const RgbImage full = DrawRatingBar(RateTotal(1680), kWhite);
  for (int x = 0; x < kRatingWidth; ++x) EXPECT_NE(full.at(x, 15), kWhite) << x;
}

}  // namespace
}  // namespace drib
