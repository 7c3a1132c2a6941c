/*
 * Checks the skill-editing rules as tables of input and expected output: number parsing,
 * half-to-even rounding, the colour band for each skill value, the clamping of typed skill text to
 * 0..15, and the arrow-key step and hold. Each table is looped, and the input is streamed into the
 * failure message so a failing row names itself. The clamp cases show parsing and rounding
 * happening before the range check: 2.5 keeps 2, while 15.5 rounds to 16 and is held at 15.
 */
#include <gtest/gtest.h>

#include "core/editing/SkillRules.h"

namespace drib {
namespace {

// Surrounding spaces, a sign and a bare leading point are accepted. Empty text, a lone sign,
// trailing letters and a second point all give no value.
TEST(ParseNumber, AcceptsPlainNumbersOnly) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"7", 7},   {" 12 ", 12}, {"-3", -3},           {"+4", 4},          {"2.5", 2.5},        {".5", 0.5},
      {"", {}},   {" ", {}},    {"a", {}},            {"1a", {}},         {"-", {}},           {"1.2.3", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
}

// Ties go to the even neighbour on both sides of zero. So 2.5 and 14.5 go down, 1.5 and 15.5 go
// up, and -0.5 gives 0.
TEST(RoundHalfEven, RoundsHalvesToEven) {
  const struct {
    double in;
    long long out;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {2.6, 3}, {2.4, 2}, {-0.5, 0}, {-1.5, -2}, {15.5, 16}, {14.5, 14}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

// Each band is pinned at both ends (0..2, 3..5, 6..7, 8..10, 11..13, 14..15), so moving any
// boundary breaks one pair.
TEST(SkillColour, FollowsTheValueBands) {
  const struct {
    int value;
    Rgb colour;
  } cases[] = {{0, {0, 0, 0}},       {2, {0, 0, 0}},     {3, {0, 100, 100}}, {5, {0, 100, 100}},
               {6, {155, 0, 0}},     {7, {155, 0, 0}},   {8, {0, 50, 50}},   {10, {0, 50, 50}},
               {11, {0, 155, 0}},    {13, {0, 155, 0}},  {14, {255, 0, 0}},  {15, {255, 0, 0}}};
  for (const auto& c : cases) EXPECT_EQ(SkillColour(c.value), c.colour) << c.value;
}

}  // namespace
}  // namespace drib

namespace drib {
namespace {

// A correction is expected only when the rounded value leaves 0..15. 15.5 rounds to 16 and is held
// at 15, while 14.5 rounds to 14 and needs none. Anything unparseable becomes "0".
TEST(CheckSkillText, CorrectsTextsOutside0To15) {
  const struct {
    const char* text;
    std::optional<std::string> correction;
    int value;
  } cases[] = {
      {"0", {}, 0},     {"7", {}, 7},      {"15", {}, 15},    {" 9", {}, 9},   {"2.5", {}, 2},  {"14.5", {}, 14},
      {"15.5", "15", 15}, {"16", "15", 15}, {"20", "15", 15}, {"100", "15", 15}, {"-1", "0", 0}, {"-3", "0", 0},
      {"", "0", 0},     {"a", "0", 0},     {"1a", "0", 0},    {"-", "0", 0},
  };
  for (const auto& c : cases) {
    const SkillCheck check = CheckSkillText(c.text);
    EXPECT_EQ(check.correction, c.correction) << '"' << c.text << '"';
    EXPECT_EQ(check.value, c.value) << '"' << c.text << '"';
  }
}

// Unparseable text shows as 0, and 3.5 rounds to the even 4.
TEST(ShownSkill, ReadsAWholeNumberOrZero) {
  EXPECT_EQ(ShownSkill("12"), 12);
  EXPECT_EQ(ShownSkill("3.5"), 4);
  EXPECT_EQ(ShownSkill(""), 0);
  EXPECT_EQ(ShownSkill("x"), 0);
}

// The step works on the shown number, so empty text steps up from 0 to 1 and "x" steps down to -1.
// A hold is expected only when the stepped text leaves 0..15: 16 is held at 15, and going below 0
// also gives 15.
TEST(ArrowKeys, StepAndHold) {
  const struct {
    const char* text;
    bool up;
    std::string step;
    std::optional<std::string> holdAfterStep;
  } cases[] = {
      {"7", true, "8", {}},     {"7", false, "6", {}},   {"14", true, "15", {}}, {"15", true, "16", "15"},
      {"1", false, "0", {}},    {"0", false, "-1", "15"}, {"", true, "1", {}},   {"x", false, "-1", "15"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ArrowKeyStep(c.text, c.up), c.step) << c.text << (c.up ? " up" : " down");
    EXPECT_EQ(ArrowKeyHold(c.step, c.up), c.holdAfterStep) << c.text << (c.up ? " up" : " down");
  }
  // With a team file open the step's own check has already held the text.
  EXPECT_EQ(ArrowKeyHold("15", true), std::nullopt);
  EXPECT_EQ(ArrowKeyHold("0", false), std::nullopt);
}

}  // namespace
}  // namespace drib
