/*
 * Checks three editing rules: CapitalOfTypedByte over all 256 byte values, ShirtNumberOfText's
 * turning of typed text into a stored shirt number, and the selection length that
 * SelectLengthOnFocus gives each entry box.
 */
#include <gtest/gtest.h>

#include "core/editing/EditRules.h"

namespace drib {
namespace {

TEST(CapitalOfTypedByte, LowersOnlyTheTwoSmallLetterRangesBy32) {
  for (int code = 0; code < 256; ++code) {
    // 97 to 122 are ASCII a to z. 225 to 249 is the second range, so bytes 224 and 250 just
    // outside it come back unchanged.
    const bool small = (code >= 97 && code <= 122) || (code >= 225 && code <= 249);
    EXPECT_EQ(CapitalOfTypedByte(static_cast<unsigned char>(code)), small ? code - 32 : code) << code;
  }
  EXPECT_EQ(CapitalOfTypedByte('b'), 'B');
  EXPECT_EQ(CapitalOfTypedByte(225), 193);  // small alpha to capital alpha in 1253, á to Á in 1252
  EXPECT_EQ(CapitalOfTypedByte(242), 210);  // final sigma to a byte 1253 leaves undefined
  EXPECT_EQ(CapitalOfTypedByte(224), 224);  // à stays: the range starts at 225
  EXPECT_EQ(CapitalOfTypedByte(250), 250);
}

TEST(ShirtNumberOfText, StoresNumbersOfTheByteAndCorrectsTheRest) {
  const struct {
    const char* text;
    std::optional<int> stored;
  } cases[] = {{"7", 7},    {"0", 0},    {"99", 99}, {"123", 123}, {"255", 255}, {"2.5", 2},
               {"", {}},    {"a", {}},   {"-1", {}}, {"256", {}},  {"-0.4", 0}};
  for (const auto& c : cases) {
    const auto stored = ShirtNumberOfText(c.text);
    // Turns the result into std::optional<int> so that an empty result and a number both compare
    // directly with the table.
    EXPECT_EQ(stored ? std::optional<int>(*stored) : std::nullopt, c.stored) << '"' << c.text << '"';
  }
}

TEST(SelectLengthOnFocus, OfEachBox) {
  EXPECT_EQ(SelectLengthOnFocus(FocusBox::ShirtNumber), 2);
  EXPECT_EQ(SelectLengthOnFocus(FocusBox::Skill), 2);
  EXPECT_EQ(SelectLengthOnFocus(FocusBox::PlayerName), 22);
  EXPECT_EQ(SelectLengthOnFocus(FocusBox::TeamName), 16);
  EXPECT_EQ(SelectLengthOnFocus(FocusBox::CoachName), 23);
}

}  // namespace
}  // namespace drib
