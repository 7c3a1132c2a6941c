#include <gtest/gtest.h>

#include "editing/SkillRules.h"

namespace drib {
namespace {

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

TEST(RoundHalfEven, RoundsHalvesToEven) {
  const struct {
    double in;
    long long out;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {2.6, 3}, {2.4, 2}, {-0.5, 0}, {-1.5, -2}, {15.5, 16}, {14.5, 14}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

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
