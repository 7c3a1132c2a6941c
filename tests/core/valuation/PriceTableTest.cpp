/*
 * Checks the price table. ValueFromSkills turns seven skills into an index of PriceTable,
 * PriceIndexOfLabel finds an index by its exact label, and StarRowOfLabel places each of the 50
 * labels in one of ten star rows.
 */
#include <gtest/gtest.h>

#include "core/valuation/PriceTable.h"

namespace drib {
namespace {

TEST(ValueFromSkills, MarkedSkillsCountAsTheirUnmarkedForm) {
  const struct {
    std::array<int, 7> skills;
    int index;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 0}, 0},
      {{15, 15, 15, 15, 15, 15, 15}, 49},
      {{7, 7, 7, 7, 7, 7, 7}, 49},
      {{9, 12, 3, 0, 5, 15, 7}, 27},
      {{8, 8, 8, 8, 8, 8, 8}, 0},
  };
  for (const auto& c : cases) {
    // A skill of 8 or more counts as its value minus 8. So all 7s and all 15s both give the top
    // index 49, all 8s give 0, and 9, 12, 3, 0, 5, 15, 7 sum to 1 + 4 + 3 + 0 + 5 + 7 + 7 = 27.
    const auto& s = c.skills;
    EXPECT_EQ(ValueFromSkills(s[0], s[1], s[2], s[3], s[4], s[5], s[6]), c.index);
  }
  EXPECT_EQ(PriceTable[27], "950K");
}

TEST(PriceLabels, LookUpByExactLabel) {
  EXPECT_EQ(PriceIndexOfLabel("25K-"), 0);
  EXPECT_EQ(PriceIndexOfLabel("2M"), 35);
  EXPECT_EQ(PriceIndexOfLabel("15M+"), 49);
  // Lookup is exact and case-sensitive. Any miss, including a label absent from the table or empty
  // text, gives 0, the same index as "25K-".
  EXPECT_EQ(PriceIndexOfLabel("2m"), 0);
  EXPECT_EQ(PriceIndexOfLabel("400K"), 0);
  EXPECT_EQ(PriceIndexOfLabel(""), 0);
}

TEST(StarRows, FollowThePriceBands) {
  // The first and last label of every star row.
  const struct {
    const char* first;
    const char* last;
    int row;
  } bands[] = {
      {"25K-", "40K", 0}, {"50K", "75K", 1},  {"85K", "150K", 2}, {"160K", "250K", 3}, {"300K", "600K", 4},
      {"650K", "1M", 5},  {"1.1M", "1.8M", 6}, {"1.9M", "3.5M", 7}, {"4.5M", "10M", 8}, {"12M", "15M+", 9},
  };
  // Each band must begin right after the previous one ends, so the ten rows cover indices 0 to 49
  // with no gap.
  int expectedIndex = 0;
  for (const auto& band : bands) {
    EXPECT_EQ(PriceIndexOfLabel(band.first), expectedIndex) << band.first;
    for (int i = PriceIndexOfLabel(band.first); i <= PriceIndexOfLabel(band.last); ++i)
      EXPECT_EQ(StarRowOfLabel(PriceTable[static_cast<std::size_t>(i)]), band.row) << PriceTable[i];
    expectedIndex = PriceIndexOfLabel(band.last) + 1;
  }
  EXPECT_EQ(expectedIndex, 50);
  // An unknown label falls into row 0.
  EXPECT_EQ(StarRowOfLabel("not a price"), 0);
  EXPECT_EQ(StarRowOfLabel(PriceTable[11]), 2);  // "150K", a sum of 11
  EXPECT_EQ(StarRowOfLabel(PriceTable[12]), 3);  // "160K", a sum of 12
}

}  // namespace
}  // namespace drib
