#include <gtest/gtest.h>

#include "core/text/CaseFold.h"

namespace drib {
namespace {

TEST(CaseFold, PlainSmallLettersFindAccentedCapitalsInTheirCodePage) {
  const struct {
    int codePage;
    std::string name, query;  // both in the code page
    bool found;
  } cases[] = {
      {1252, "ALAN M\xDCLLER", "m\xFCller", true},   // ü finds Ü
      {1252, "ALAN MULLER", "m\xFCller", true},      // and U: accents do not count
      {1252, "ALAN M\xDCLLER", "muller", true},      // u finds Ü
      {1252, "S\xD8RENSEN", "sor", true},            // o finds Ø
      {1252, "REN\xC9", "rene", true},               // e finds É
      {1252, "REN\xC9", "ren\xE8", true},            // è finds É
      {1252, "STRA\xDF" "E", "strasse", false},     // ß is no plain letter
      {1250, "\xA3UKASZ", "luk", true},              // l finds Ł
      {1250, "DVO\xD8\xC1K", "dvora", true},          // r finds Ř, a finds Á
      {1254, "\xDDLHAN", "ilh", true},               // i finds İ
      {1252, "\x8A" "EFER", "\x9A" "ef", true},      // š finds Š
      {1252, "ABC", "", true},
      {1252, "", "", true},                          // an empty name holds the empty text
      {1251, "\xC8\xC2\xC0\xCD", "\xE8\xE2", true},  // ив finds ИВ
      {1253, "\xC1\xCB\xDD\xCE", "\xE1\xEB", true},  // αλ finds ΑΛ
  };
  for (const auto& c : cases) {
    const CaseFold fold(c.codePage);
    EXPECT_EQ(fold.Contains(c.name, fold.Fold(c.query)), c.found) << c.codePage << " " << c.query;
  }
}

TEST(CaseFold, BytesWithoutCaseStayThemselves) {
  const CaseFold fold(1252);
  for (int b : {0, 0x31, 0x20, 0x81, 0xD7, 0xF7, 0xDF}) EXPECT_EQ(fold.Fold(static_cast<std::uint8_t>(b)), b) << b;
  EXPECT_EQ(fold.Fold(static_cast<std::uint8_t>(0xFF)), 'Y');  // ÿ, as Ÿ, to its plain letter
  EXPECT_EQ(fold.Fold(static_cast<std::uint8_t>(0x9F)), 'Y');
}

}  // namespace
}  // namespace drib
