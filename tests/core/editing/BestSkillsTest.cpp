/*
 * Tests the skill ranking: SkillPriorityOrder gives a permutation of the seven skill indices for
 * each position and defender-midfield flag, and BestThreeSkills names three skills by value,
 * breaking ties with that order. Positions outside 0..7 rank like the keeper.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/editing/BestSkills.h"

namespace drib {
namespace {

// Position codes as the functions take them, 0 to 7.
constexpr int G = 0, RB = 1, LB = 2, D = 3, RW = 4, LW = 5, M = 6, A = 7;

TEST(SkillPriorityOrder, RanksEverySkillOnceForEveryPosition) {
  // Runs from -1 to 8 to include out-of-range positions. Every order, once sorted, must be 0..6,
  // so each skill appears once.
  for (int position = G - 1; position <= A + 1; ++position)
    for (bool defenderMidfield : {false, true}) {
      SevenSkills ranks = SkillPriorityOrder(position, defenderMidfield);
      std::sort(ranks.begin(), ranks.end());
      EXPECT_EQ(ranks, (SevenSkills{0, 1, 2, 3, 4, 5, 6})) << position;
    }
}

TEST(SkillPriorityOrder, TheSidesAndTheMidfieldOrdersDiffer) {
  EXPECT_EQ(SkillPriorityOrder(RB, false), (SevenSkills{2, 3, 4, 1, 5, 0, 6}));
  EXPECT_EQ(SkillPriorityOrder(LB, false), (SevenSkills{2, 3, 4, 0, 5, 1, 6}));
  EXPECT_EQ(SkillPriorityOrder(RW, true), (SevenSkills{2, 6, 4, 3, 1, 0, 5}));
  EXPECT_EQ(SkillPriorityOrder(LW, false), (SevenSkills{2, 6, 4, 3, 0, 1, 5}));
  EXPECT_EQ(SkillPriorityOrder(M, false), (SevenSkills{0, 2, 3, 6, 1, 4, 5}));
  EXPECT_EQ(SkillPriorityOrder(M, true), (SevenSkills{1, 4, 3, 0, 2, 5, 6}));
  // defenderMidfield only changes the midfielder.
  EXPECT_EQ(SkillPriorityOrder(A, true), SkillPriorityOrder(A, false));
  // Position -1 falls back to the keeper's order.
  EXPECT_EQ(SkillPriorityOrder(-1, false), SkillPriorityOrder(G, false));
}

struct Case {
  const char* what;
  SevenSkills skills;
  int position;
  bool defenderMidfield;
  const char* best;
};

// A value of 8 or more is a marked skill and counts 8 less, so 14 ties an unmarked 6 and 15 ties
// 7. Equal counts are ordered by the position's SkillPriorityOrder, and each letter names one
// skill.
TEST(BestThreeSkills, HighestUnmarkedValuesFirstAndRanksBreakTies) {
  const Case cases[] = {
      {"three sevens tie in the D order", {15, 15, 2, 15, 3, 1, 0}, D, false, "TPV"},
      {"all zero: the three first ranks of A", {0, 0, 0, 0, 0, 0, 0}, A, false, "FHS"},
      {"a marked and an unmarked 6 tie, then rank 0 among zeros", {6, 14, 0, 0, 0, 0, 0}, RB, false, "PVS"},
      {"marks count 8 less", {8, 7, 9, 0, 0, 0, 0}, D, false, "VHT"},
      {"plain order without ties", {1, 2, 3, 4, 5, 6, 7}, M, false, "FSC"},
      {"all equal: midfield order", {3, 3, 3, 3, 3, 3, 3}, M, false, "PCV"},
      {"all equal: defender midfield order", {3, 3, 3, 3, 3, 3, 3}, M, true, "TPC"},
      {"left and right wings differ on a tie", {0, 0, 0, 0, 5, 5, 0}, RW, false, "SCP"},
      {"", {0, 0, 0, 0, 5, 5, 0}, LW, false, "CSP"},
      {"the keeper's own order", {0, 0, 0, 0, 0, 0, 0}, G, false, "HTP"},
      {"an unknown position ranks like the keeper", {0, 0, 0, 0, 0, 0, 0}, 9, false, "HTP"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BestThreeSkills(c.skills, c.position, c.defenderMidfield), c.best) << c.what;
}

}  // namespace
}  // namespace drib
