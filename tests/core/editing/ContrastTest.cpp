/*
 * Checks ContrastRatio against reference values for fixed colour pairs, to within 0.01 and in both
 * argument orders. It also checks that LegibleOn returns the given blue on white and light grey
 * backgrounds, but returns the alternative on the dark window colour, where blue's ratio is only
 * 1.43.
 */
#include <gtest/gtest.h>

#include "core/editing/Contrast.h"

namespace drib {
namespace {

constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kBlue{0, 0, 255}, kDarkWindow{53, 53, 53};

TEST(ContrastTest, RatiosOfKnownPairs) {
  struct Case {
    Rgb a, b;
    double expected;
  };
  const Case cases[] = {
      {kBlack, kWhite, 21.0},
      {kWhite, kWhite, 1.0},
      {{119, 119, 119}, kWhite, 4.48},  // the guidelines' grey at the 4.5 limit
      {kBlue, kWhite, 8.59},
      {kBlue, kDarkWindow, 1.43},
      {{0, 128, 128}, {192, 192, 192}, 2.62},  // teal on the grid's grey row
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.expected, 0.01);
    // The ratio must not depend on which colour is passed first.
    EXPECT_DOUBLE_EQ(ContrastRatio(c.a, c.b), ContrastRatio(c.b, c.a));
  }
}

TEST(ContrastTest, AFixedColourGivesWayOnlyWhereItIsIllegible) {
  constexpr Rgb kLightLink{42, 130, 218};
  EXPECT_EQ(LegibleOn(kWhite, kBlue, kLightLink), kBlue);
  EXPECT_EQ(LegibleOn({240, 240, 240}, kBlue, kLightLink), kBlue);
  EXPECT_EQ(LegibleOn(kDarkWindow, kBlue, kLightLink), kLightLink);
}

}  // namespace
}  // namespace drib
