#include <gtest/gtest.h>

#include "core/valuation/ShownValue.h"

namespace drib {
namespace {

TEST(ValueIndexOfShownSkills, ReadsTheBoxesAsWholeNumbers) {
  const struct {
    std::array<std::string_view, 7> texts;
    int index;
  } cases[] = {
      {{"9", "12", "3", "0", "5", "15", "7"}, 27},   // 1 + 4 + 3 + 0 + 5 + 7 + 7
      {{"0", "0", "0", "0", "0", "0", "0"}, 0},
      {{"15", "15", "15", "15", "15", "15", "15"}, 49},
      {{"", "x", "0", "0", "0", "0", "0"}, 0},       // no number reads as 0
      {{"2.5", "3.5", "0", "0", "0", "0", "0"}, 6},  // halves to even: 2 + 4
      {{"100", "-4", "0", "0", "0", "0", "0"}, 7},   // never beyond the table: 15 counts as 7, below 0 as 0
  };
  for (const auto& c : cases) EXPECT_EQ(ValueIndexOfShownSkills(c.texts), c.index) << c.texts[0] << ' ' << c.texts[1];
}

}  // namespace
}  // namespace drib
