/*
 * Tests HtmlRosterPage, which renders a team name, a coach name and kRosterRows roster rows as one
 * HTML table page declaring the given charset, and EscapeHtml, which it applies to texts. A golden
 * file pins the whole page byte for byte.
 */
#include "core/exchange/HtmlRoster.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace drib {
namespace {

// The names and positions arrays hold 16 entries each, so this relies on kRosterRows being at most
// 16. Names include an ampersand, markup, quotes, an apostrophe, a high byte and an empty name to
// exercise escaping. Rows alternate between two nationality codes by parity.
std::array<RosterRow, kRosterRows> FixtureRows() {
  std::array<RosterRow, kRosterRows> rows;
  const char* names[] = {"SMITH", "JONES", "O'NEIL", "BROWN & SONS", "<B>OLD</B>", "\"QUOTED\"", "M\xDCLLER", "",
                         "ADAMS", "BAKER", "CLARK", "DAVIS", "EVANS", "FOSTER", "GREEN", "HALL"};
  const char* positions[] = {"G", "RB", "LB", "D", "D", "RW", "LW", "M", "M", "M", "A", "A", "G", "D", "M", "A"};
  for (std::size_t r = 0; r < kRosterRows; ++r)
    rows[r] = {std::to_string(r + 1), names[r], positions[r], r % 2 ? "ENG" : "SCO"};
  return rows;
}

TEST(HtmlRoster, MatchesTheGoldenPage) {
  const std::string page = HtmlRosterPage("LEEDS", "HOWARD & CO", FixtureRows(), "windows-1252");
  EXPECT_EQ(page, testing::ReadText(std::filesystem::path(DRIB_TEST_DATA) / "html" / "LEEDS.html"));
}

TEST(HtmlRoster, TwentyTwoLinesEndedByCrLf) {
  const std::string page = HtmlRosterPage("T", "C", FixtureRows(), "windows-1253");
  std::size_t lines = 0;
  // Counts CRLF pairs, searching again two bytes past each match.
  for (std::size_t at = page.find("\r\n"); at != std::string::npos; at = page.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 22u);
  EXPECT_TRUE(page.ends_with("</table></body></html>\r\n"));
  // The first LF in the page must sit directly after the first CR.
  EXPECT_EQ(page.find('\n'), page.find("\r\n") + 1);
  EXPECT_NE(page.find("charset=windows-1253\"/><title>T</title>"), std::string::npos);
  // A shirt number is written with a trailing period and a position with a leading blank, each in
  // a top-aligned cell.
  EXPECT_NE(page.find(R"(<tr><td height="20" valign="top">1. SMITH</td><td valign="top"> G</td>)"), std::string::npos);
}

TEST(HtmlRoster, SpecialCharactersBecomeEntities) {
  const std::pair<std::string, std::string> cases[] = {
      {"A&B", "A&amp;B"}, {"<i>", "&lt;i&gt;"}, {"\"x\"", "&quot;x&quot;"}, {"O'NEIL", "O'NEIL"},
      {"\xC9", "\xC9"},   {"", ""}};
  // Only &, <, > and the double quote become entities; an apostrophe, a high byte and the empty
  // text pass through unchanged.
  for (const auto& [text, escaped] : cases) EXPECT_EQ(EscapeHtml(text), escaped);
}

}  // namespace
}  // namespace drib
