/*
 * Tests where a child window is placed against its owner window. PlaceBeside tries the right of
 * the owner, then the left, moving the window up to stay on the screen. With room on neither side
 * it centres the window on the owner, keeps its top no higher than keepClearBottom, then pulls it
 * up to fit the screen's bottom, and finally never lets its top leave the screen.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/shell/WindowPlacement.h"

namespace drib {
namespace {

struct PlacementCase {
  const char* name;
  ScreenRect owner;
  int width, height;
  ScreenRect screen;
  // A screen y that a centred window's top must not rise above; beside placements ignore it, as
  // the third case's 660 shows.
  int keepClearBottom;
  ScreenPoint expected;
};

class PlaceBesideTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceBesideTest, GoesBesideElseCentredBelowTheMenus) {
  const PlacementCase& c = GetParam();
  EXPECT_EQ(PlaceBeside(c.owner, c.width, c.height, c.screen, c.keepClearBottom), c.expected) << c.name;
}

constexpr ScreenRect kWide{0, 0, 1920, 1080};
constexpr ScreenRect kOwner{400, 200, 770, 560};  // menus end at 250

// In the tall case, centring gives y 22 + (560 - 540) / 2 = 32, the menus push it to 72, and the
// screen's bottom pulls it back to 600 - 540 = 60. In the case taller than the screen, centring
// gives x 400 + (770 - 1500) / 2 = 35 and the top is held at 0.
INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceBesideTest,
    testing::Values(
        PlacementCase{"room on the right", kOwner, 620, 420, kWide, 250, {1170, 200}},
        PlacementCase{"room on the left only", {1200, 200, 700, 560}, 620, 420, kWide, 250, {580, 200}},
        PlacementCase{"beside, pulled up to stay on screen", {1000, 800, 300, 200}, 620, 420, kWide, 850, {1300, 660}},
        PlacementCase{"no room: centred on the owner", {15, 22, 770, 560}, 620, 420, {0, 0, 800, 600}, 72, {90, 92}},
        PlacementCase{"no room, tall window: below the menus", {15, 22, 770, 560}, 620, 540, {0, 0, 800, 600}, 72, {90, 60}},
        PlacementCase{"taller than the screen: its top stays on screen", kOwner, 1500, 1200, kWide, 250, {35, 0}},
        PlacementCase{"screen not at the origin", {2000, 100, 800, 600}, 620, 420, {1920, 0, 1920, 1080}, 150,
                      {2800, 100}}),
    [](const testing::TestParamInfo<PlacementCase>& info) {
      std::string name = info.param.name;
      // Test parameter names may hold only letters, digits and underscores, so every other
      // character becomes '_'.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
}  // namespace drib
