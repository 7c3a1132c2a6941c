/*
 * Tests the factor by which the dialogs grow with the system font, and how rectangles and lengths
 * are scaled by it. DesignScale divides the point size by 9 and never goes below 1, so 18 points
 * give 2, and negative, zero and NaN sizes give 1. ScaledRect must keep touching controls touching
 * and keep a gap a gap at any factor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/shell/DesignScale.h"

namespace drib {
namespace {

TEST(DesignScaleTest, GrowsWithALargerFontOnly) {
  struct Case {
    double pointSize, expected;
  };
  const Case cases[] = {
      {9.0, 1.0},   {7.5, 1.0},  {-1.0, 1.0}, {0.0, 1.0}, {std::numeric_limits<double>::quiet_NaN(), 1.0},
      {11.0, 11.0 / 9.0}, {14.0, 14.0 / 9.0}, {18.0, 2.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(DesignScale(c.pointSize), c.expected) << c.pointSize;
}

TEST(DesignScaleTest, ScaledRectsKeepNeighboursTouchingAndApart) {
  // Three controls in a row: the first two touch, the third stands 1 pixel off.
  const ScreenRect a{4, 1, 21, 21}, b{25, 1, 26, 21}, c{52, 1, 23, 21};
  // 1.37 is a factor that is not a ninth, so rounding is tested off the usual steps.
  for (double scale : {1.0, 11.0 / 9.0, 14.0 / 9.0, 18.0 / 9.0, 1.37}) {
    const ScreenRect sa = ScaledRect(a, scale), sb = ScaledRect(b, scale), sc = ScaledRect(c, scale);
    EXPECT_EQ(sa.right(), sb.x) << scale;
    EXPECT_LT(sb.right(), sc.x) << scale;
    EXPECT_EQ(sa.y, sb.y) << scale;
    EXPECT_EQ(sa.bottom(), sb.bottom()) << scale;
    EXPECT_NEAR(sb.width, 26 * scale, 1.0) << scale;
  }
}

TEST(DesignScaleTest, TheDesignSizeLeavesEverythingAsItIs) {
  const ScreenRect rect{13, 54, 156, 206};
  EXPECT_EQ(ScaledRect(rect, 1.0), rect);
  EXPECT_EQ(ScaledLength(9, 1.0), 9);
  EXPECT_EQ(ScaledLength(9, 2.0), 18);
  // Lengths are rounded to nearest rather than truncated, which gives 33 here.
  EXPECT_EQ(ScaledLength(21, 14.0 / 9.0), 33);  // 32.67
}

}  // namespace
}  // namespace drib
