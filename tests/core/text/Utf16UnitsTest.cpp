#include <gtest/gtest.h>

#include <string>

#include "core/text/Utf16.h"

namespace drib {
namespace {

TEST(Utf16Units, ConvertNamesBothWays) {
  const struct {
    std::u16string units;
    std::string utf8;
  } cases[] = {
      {u"TEAM.008", "TEAM.008"},
      {u"Z:\\tmp\\\u0416", "Z:\\tmp\\\xD0\x96"},                       // Ж
      {u"Ji\u0159\u00ED", "Ji\xC5\x99\xC3\xAD"},                         // Jiří
      {u"\u20AC\uFFFD", "\xE2\x82\xAC\xEF\xBF\xBD"},                     // three-byte characters
      {u"\U0001F3C6 Cup", "\xF0\x9F\x8F\x86 Cup"},                       // a surrogate pair
      {u"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf16UnitsToUtf8(c.units), c.utf8) << c.utf8;
    EXPECT_EQ(Utf8ToUtf16Units(c.utf8), c.units) << c.utf8;
  }
}

// Windows allows a name with a surrogate that has lost its pair; it becomes
// U+FFFD instead of bytes that are no UTF-8.
TEST(Utf16Units, UnpairedSurrogatesAndInvalidUtf8BecomeReplacementCharacters) {
  EXPECT_EQ(Utf16UnitsToUtf8(std::u16string{u'A', char16_t(0xD83C), u'B'}), "A\xEF\xBF\xBD" "B");
  EXPECT_EQ(Utf16UnitsToUtf8(std::u16string{char16_t(0xDF86), u'B'}), "\xEF\xBF\xBD" "B");
  EXPECT_EQ(Utf16UnitsToUtf8(std::u16string{u'A', char16_t(0xD83C)}), "A\xEF\xBF\xBD");
  EXPECT_EQ(Utf8ToUtf16Units("A\xFF" "B"), u"A\uFFFDB");
  EXPECT_EQ(Utf8ToUtf16Units("A\xD0"), u"A\uFFFD");
}

TEST(CompleteUtf8Length, KeepsBackOnlyACharacterCutShort) {
  const struct {
    std::string text;
    std::size_t complete;
  } cases[] = {
      {"", 0},
      {"abc", 3},
      {"a\xD0", 1},                    // Ж cut after its first byte
      {"a\xD0\x96", 3},                // Ж whole
      {"\xE2\x82", 0},                 // € cut short
      {"ab\xE2\x82\xAC", 5},           // € whole
      {"\xF0\x9F\x8F", 0},             // a four-byte character cut after three
      {"x\xF0\x9F\x8F\x86", 5},        // and whole
      {"a\x96", 2},                    // a continuation byte without its lead: no character to wait for
      {"a\xFF", 2},                    // a byte that begins none
      {"\xE2\x82" "a", 3},             // a character broken off by another: nothing to wait for
  };
  for (const auto& c : cases) EXPECT_EQ(CompleteUtf8Length(c.text), c.complete) << testing::PrintToString(c.text);
}

}  // namespace
}  // namespace drib
