/*
 * Checks the skill generator. PriceClass groups the 50 price indices into classes 1 to 10, and
 * SkillDrawRange gives the range each skill rank is drawn from within a class. GenerateSkills
 * draws seven skills, ranked for the position by SkillPriorityOrder, until their price index
 * equals the target. Draws come from a seeded SkillGenerator, so the same seed repeats the same
 * skills. An optional callback is asked before each attempt and can end the search.
 */
#include <gtest/gtest.h>

#include "core/editing/BestSkills.h"
#include "core/valuation/PriceTable.h"
#include "core/valuation/SkillCalculator.h"

namespace drib {
namespace {

constexpr int G = 0, D = 3, M = 6, A = 7;

// This is the price index that a generated skill set must equal.
int Price(const SevenSkills& s) { return ValueFromSkills(s[0], s[1], s[2], s[3], s[4], s[5], s[6]); }

TEST(PriceClass, BoundsDifferFromTheStarRows) {
  // Each pair is the first index of a class, and the index just before it must belong to the class
  // below, which pins every boundary. Indices outside 0 to 49 give class 0.
  const std::pair<int, int> firstOfClass[] = {{0, 1},  {4, 2},  {7, 3},  {11, 4}, {15, 5},
                                              {22, 6}, {29, 7}, {34, 8}, {39, 9}, {47, 10}};
  for (const auto& [index, priceClass] : firstOfClass) {
    EXPECT_EQ(PriceClass(index), priceClass) << index;
    if (index > 0) {
      EXPECT_EQ(PriceClass(index - 1), priceClass - 1) << index - 1;
    }
  }
  EXPECT_EQ(PriceClass(49), 10);
  EXPECT_EQ(PriceClass(-1), 0);
  EXPECT_EQ(PriceClass(50), 0);
  // Index 11 is star row 2 but class 4; 39 is star row 7 but class 9.
  EXPECT_EQ(StarRowOfLabel(PriceTable[11]), 2);
  EXPECT_EQ(StarRowOfLabel(PriceTable[39]), 7);
}

TEST(SkillDrawRange, EveryRangeOfEveryClass) {
  const SkillRange table[10][7] = {
      {{8, 9}, {8, 9}, {0, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
      {{9, 11}, {9, 10}, {0, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
      {{10, 12}, {10, 12}, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0}},
      {{11, 14}, {10, 12}, {0, 2}, {0, 1}, {0, 1}, {0, 1}, {0, 1}},
      {{13, 15}, {12, 15}, {1, 3}, {1, 2}, {1, 2}, {0, 2}, {0, 1}},
      {{14, 15}, {13, 15}, {12, 15}, {2, 4}, {1, 3}, {0, 2}, {0, 2}},
      {{14, 15}, {14, 15}, {13, 15}, {3, 4}, {3, 4}, {1, 3}, {0, 3}},
      {{14, 15}, {14, 15}, {13, 15}, {12, 14}, {3, 4}, {3, 4}, {3, 4}},
      {{14, 15}, {14, 15}, {14, 15}, {13, 15}, {4, 6}, {4, 6}, {4, 6}},
      {{14, 15}, {14, 15}, {14, 15}, {14, 15}, {14, 15}, {14, 15}, {5, 7}},
  };
  // Class c uses table row c - 1. Within a class, rank 0 is drawn from the highest range and rank
  // 6 from the lowest.
  for (int c = 1; c <= 10; ++c)
    for (int rank = 0; rank < 7; ++rank)
      EXPECT_EQ(SkillDrawRange(c, rank), table[c - 1][rank]) << "class " << c << " rank " << rank;
}

TEST(ReachablePrices, EveryClassReachesAllItsTargets) {
  EXPECT_EQ(ReachablePrices(1), (SkillRange{0, 3}));
  EXPECT_EQ(ReachablePrices(2), (SkillRange{2, 6}));
  EXPECT_EQ(ReachablePrices(10), (SkillRange{41, 49}));
  // Every target must lie within what its own class can reach, or GenerateSkills could never hit
  // it.
  for (int t = 0; t < 50; ++t) {
    const SkillRange reachable = ReachablePrices(PriceClass(t));
    EXPECT_LE(reachable.low, t);
    EXPECT_GE(reachable.high, t);
  }
}

// Each skill lies in the range of its rank for the class.
void ExpectDrawnFromTheRanges(const SevenSkills& skills, int position, bool defenderMidfield, int priceClass) {
  // ranks[s] is the rank of skill s for this position and choice, and it selects the range that
  // skill is drawn from.
  const SevenSkills ranks = SkillPriorityOrder(position, defenderMidfield);
  for (int s = 0; s < 7; ++s) {
    const SkillRange range = SkillDrawRange(priceClass, ranks[s]);
    EXPECT_GE(skills[s], range.low) << "skill " << s;
    EXPECT_LE(skills[s], range.high) << "skill " << s;
  }
}

TEST(GenerateSkills, HitsEveryTargetForEveryPosition) {
  // A fixed seed keeps the sweep over all positions and targets repeatable.
  SkillGenerator generator(20240613);
  for (int position = G; position <= A; ++position)
    for (bool defenderMidfield : {false, true})
      for (int target = 0; target < 50; ++target) {
        SCOPED_TRACE(testing::Message() << "position " << position << " dm " << defenderMidfield << " target "
                                        << target);
        const int priceClass = PriceClass(target);
        const std::optional<SevenSkills> skills =
            GenerateSkills(position, defenderMidfield, priceClass, target, generator);
        ASSERT_TRUE(skills);
        EXPECT_EQ(Price(*skills), target);
        ExpectDrawnFromTheRanges(*skills, position, defenderMidfield, priceClass);
      }
}

TEST(GenerateSkills, TheSameSeedGivesTheSameSkills) {
  SkillGenerator first(7), second(7);
  for (int target : {0, 28, 46, 49})
    EXPECT_EQ(GenerateSkills(M, true, PriceClass(target), target, first),
              GenerateSkills(M, true, PriceClass(target), target, second));
}

TEST(GenerateSkills, TheEdgesOfTheirClasses) {
  SkillGenerator generator(99);
  // "15M+" for an attacker: all at the top, TA (his rank 6) at 7.
  EXPECT_EQ(GenerateSkills(A, false, 10, 49, generator), (SevenSkills{15, 15, 15, 7, 15, 15, 15}));
  // "25K-" for a defender: TA and HE marked at 8, the rest 0.
  EXPECT_EQ(GenerateSkills(D, false, 1, 0, generator), (SevenSkills{0, 0, 8, 8, 0, 0, 0}));
}

TEST(GenerateSkills, DefenderMidfieldChoosesTheHighRanges) {
  SkillGenerator generator(3);
  for (int i = 0; i < 20; ++i) {
    // The same class and target with the defender-midfield choice move TA from rank 6 into a high
    // range, so the two draws must differ in shape.
    const SevenSkills dm = *GenerateSkills(M, true, 6, 28, generator);
    EXPECT_GE(dm[3], 14);  // TA
    EXPECT_GE(dm[0], 13);  // PA
    EXPECT_GE(dm[4], 12);  // CO
    EXPECT_LE(dm[2], 4);   // HE
    const SevenSkills plain = *GenerateSkills(M, false, 6, 28, generator);
    for (int high : {0, 4, 1}) EXPECT_GE(plain[high], 12);  // PA, CO, VE
    EXPECT_LE(plain[3], 2);                                  // TA, rank 6
  }
}

TEST(GenerateSkills, EndsAtOnceForATargetItsClassCannotReach) {
  SkillGenerator generator(1);
  int attempts = 0;
  // Any attempt would raise the counter, so a final count of zero shows that targets outside their
  // class's reach, and classes 0 and 11, are refused before any drawing.
  const BetweenAttempts count = [&] { return ++attempts < 1000000; };
  EXPECT_FALSE(GenerateSkills(A, false, 1, 49, generator, count));
  EXPECT_FALSE(GenerateSkills(A, false, 10, 40, generator, count));
  EXPECT_FALSE(GenerateSkills(A, false, 0, 0, generator, count));
  EXPECT_FALSE(GenerateSkills(A, false, 11, 49, generator, count));
  EXPECT_EQ(attempts, 0);
}

TEST(GenerateSkills, AsksBeforeEveryAttemptAndStopsWhenTold) {
  SkillGenerator generator(5);
  int asked = 0;
  // The callback is asked before the first attempt as well. Its third answer is false, so the
  // search stops without a result.
  EXPECT_FALSE(GenerateSkills(A, false, 10, 49, generator, [&] { return ++asked < 3; }));
  EXPECT_EQ(asked, 3);
  asked = 0;
  // A callback that always agrees lets the search run to a result, and it is asked at least once.
  EXPECT_TRUE(GenerateSkills(D, false, 1, 0, generator, [&] { return ++asked > 0; }));
  EXPECT_GE(asked, 1);
}

}  // namespace
}  // namespace drib
