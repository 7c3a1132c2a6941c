#include <gtest/gtest.h>

#include "text/CodePage.h"

namespace drib {
namespace {

TEST(CodePage, Windows1252ToUtf8AndBack) {
  const struct {
    std::string raw, utf8;
  } cases[] = {
      {"PLAIN NAME", "PLAIN NAME"},
      {"M\xDCLLER", "M\xC3\x9CLLER"},           // Ü
      {"S\xD8RENSEN", "S\xC3\x98RENSEN"},       // Ø
      {"\x80 EURO", "\xE2\x82\xAC EURO"},       // € sits at 0x80 in this code page
      {"\x8A\x9A", "\xC5\xA0\xC5\xA1"},         // Š š
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CodePageToUtf8(c.raw), c.utf8);
    EXPECT_EQ(Utf8ToCodePage(c.utf8), c.raw);
  }
}

TEST(CodePage, UnmappableCharactersBecomeQuestionMarksOrReplacement) {
  EXPECT_EQ(Utf8ToCodePage("A\xE4\xB8\xAD" "B"), "A?B");  // a CJK character has no byte here
  EXPECT_EQ(Utf8ToCodePage("A\xFF" "B"), "AB");           // not UTF-8 at all
}

TEST(CodePage, EveryByteSurvivesARoundTrip) {
  for (int b = 1; b < 256; ++b) {
    const std::string raw(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCodePage(CodePageToUtf8(raw)), raw) << b;
  }
  EXPECT_EQ(CodePageToUtf8("\x81"), "\xC2\x81");  // undefined in the code page
}

}  // namespace
}  // namespace drib
