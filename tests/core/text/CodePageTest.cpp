/*
 * Checks conversion between single-byte Windows code pages and UTF-8 with CodePageToUtf8 and
 * Utf8ToCodePage, and the parsing of a code-page setting. Every byte of every offered code page
 * must come back unchanged after a round trip. This includes bytes a code page leaves undefined,
 * which map to control or private-use characters. A character a code page cannot hold becomes '?',
 * and bytes that are not valid UTF-8 are dropped.
 */
#include <gtest/gtest.h>

#include "core/text/CodePage.h"

namespace drib {
namespace {

TEST(CodePage, ConvertsEachOfferedCodePageBothWays) {
  const struct {
    int codePage;
    std::string raw, utf8;
  } cases[] = {
      {1252, "PLAIN NAME", "PLAIN NAME"},
      {1252, "M\xDCLLER", "M\xC3\x9CLLER"},          // Ü
      {1252, "\x80 EURO", "\xE2\x82\xAC EURO"},      // € sits at 0x80 here
      {1252, "\x8A\x9A", "\xC5\xA0\xC5\xA1"},        // Š š
      {1250, "\x8A\xC8", "\xC5\xA0\xC4\x8C"},        // Š Č
      {1251, "\xC8\xC2\xC0\xCD", "\xD0\x98\xD0\x92\xD0\x90\xD0\x9D"},  // ИВАН
      {1253, "\xC1\xD9\xE1\xF2", "\xCE\x91\xCE\xA9\xCE\xB1\xCF\x82"},  // Α Ω α ς
      {1254, "\xD0\xDE", "\xC4\x9E\xC5\x9E"},        // Ğ Ş
      {1257, "\xC0\xD0", "\xC4\x84\xC5\xA0"},        // Ą Š
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CodePageToUtf8(c.raw, c.codePage), c.utf8) << c.codePage;
    EXPECT_EQ(Utf8ToCodePage(c.utf8, c.codePage), c.raw) << c.codePage;
  }
}

TEST(CodePage, UnmappableCharactersBecomeQuestionMarksAndBrokenUtf8IsSkipped) {
  // Without a code-page argument, a character the target cannot hold still becomes a single '?'
  // rather than one per UTF-8 byte.
  EXPECT_EQ(Utf8ToCodePage("A\xE4\xB8\xAD" "B"), "A?B");              // a CJK character has no byte here
  EXPECT_EQ(Utf8ToCodePage("\xCE\xB1", 1252), "?");                    // Greek alpha is not Western
  // An invalid byte, or a lead byte with nothing after it, is dropped rather than replaced.
  EXPECT_EQ(Utf8ToCodePage("A\xFF" "B"), "AB");                        // not UTF-8 at all
  EXPECT_EQ(Utf8ToCodePage("A\xC3"), "A");                             // cut short
  EXPECT_EQ(Utf8ToCodePage("\xEF\x9E\xAA", 1252), "?");                // a stand-in of 1253 means nothing in 1252
}

TEST(CodePage, UndefinedBytesStandForControlOrPrivateUseCharacters) {
  const struct {
    int codePage;
    std::string raw, utf8;
  } cases[] = {
      {1252, "\x81", "\xC2\x81"},      // U+0081
      {1253, "\x88", "\xC2\x88"},      // U+0088
      {1253, "\xAA", "\xEF\x9E\xAA"},  // U+F7AA
      {1253, "\xD2", "\xEF\x9F\x92"},  // U+F7D2, where final sigma's capital would be
      {1253, "\xFF", "\xEF\x9F\xBF"},  // U+F7FF
      {1257, "\xA1", "\xEF\x9E\xA1"},  // U+F7A1
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CodePageToUtf8(c.raw, c.codePage), c.utf8) << c.codePage;
    EXPECT_EQ(Utf8ToCodePage(c.utf8, c.codePage), c.raw) << c.codePage;
  }
}

TEST(CodePage, EveryByteOfEveryOfferedCodePageSurvivesARoundTrip) {
  for (int codePage : kOfferedCodePages) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
      const std::string raw(1, static_cast<char>(b));
      const std::string shown = CodePageToUtf8(raw, codePage);
      // A non-empty result shows that no byte is lost on the way out, control characters and
      // undefined bytes included.
      EXPECT_FALSE(shown.empty()) << codePage << ' ' << b;
      EXPECT_EQ(Utf8ToCodePage(shown, codePage), raw) << codePage << ' ' << b;
      all += raw;
    }
    // Converting all 256 bytes as one string also round-trips, so neighbouring bytes do not
    // disturb one another.
    EXPECT_EQ(Utf8ToCodePage(CodePageToUtf8(all, codePage), codePage), all) << codePage;
  }
}

TEST(CodePage, ParsesTheSettingOfOfferedCodePagesOnly) {
  const struct {
    const char* setting;
    std::optional<int> codePage;
  } cases[] = {
      {"1253", 1253}, {" 1250 ", 1250}, {"cp1251", 1251}, {"Windows-1252", 1252}, {"WINDOWS-1257", 1257},
      {"", {}},       {"1255", {}},     {"65001", {}},    {"greek", {}},         {"12530", {}},  {"12 53", {}},
  };
  // Surrounding spaces and a "cp" prefix or a case-insensitive "Windows-" prefix are accepted.
  // Empty text, a code page that is not offered, extra digits or an inner space give no code page.
  for (const auto& c : cases) EXPECT_EQ(ParseCodePage(c.setting), c.codePage) << '"' << c.setting << '"';
}

}  // namespace
}  // namespace drib
