/*
 * Tests the CSV export of team files. WriteSheetHeader writes the column line and WriteSheetRows
 * writes the rows of a file's records, converting code-page text to UTF-8. Unnamed bytes go out as
 * 0x-prefixed hexadecimal, and cells a spreadsheet would read as formulas are guarded. The helpers
 * split the output back into lines and cells so single columns can be checked.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "core/exchange/SheetExport.h"

namespace drib::exchange {
namespace {

// The cells of one CSV line, quotes and all, split at the commas outside quotes.
std::vector<std::string> Cells(const std::string& line) {
  // Starts with one empty cell so that an empty line still yields one cell. A quote flips the
  // quoted state and stays in the cell text.
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted)
      cells.emplace_back();
    else
      cells.back() += c;
  }
  return cells;
}

std::vector<std::string> Lines(const std::string& table) {
  std::vector<std::string> lines;
  // Splits only at CRLF and expects every line, the last included, to end with one.
  for (std::size_t start = 0; start < table.size();) {
    const std::size_t end = table.find("\r\n", start);
    lines.push_back(table.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Positions of columns in the players header; they must follow any change to the header's column
// order.
constexpr std::size_t kTeamNameColumn = 3, kPlayerNameColumn = 9, kReserved1Column = 7, kReserved34Column = 24;

TEST(SheetExport, IsUtf8WithAByteOrderMarkAndKeepsHexadecimalAsText) {
  TeamFile file;
  file.teams.resize(1);
  file.teams[0].setTeamName(
      "K\xD8"
      "BENHAVN");
  PlayerRecord& player = file.teams[0].players[0];
  player.setPlayerName("S\xD8RBEK");
  // Byte 1 and bytes 34 to 37 have no named meaning; they come out as hexadecimal text, one cell
  // each.
  player.bytes[1] = 0x07;
  for (std::size_t i = 0; i < 4; ++i) player.bytes[34 + i] = std::array<std::uint8_t, 4>{0x49, 0x83, 0x7E, 0x77}[i];
  std::ostringstream table;
  WriteSheetHeader(table, SheetKind::Players);
  WriteSheetRows(table, SheetKind::Players, "TEAM.008", "ENGLAND", file, 1252);
  ASSERT_TRUE(
      table.str().starts_with("\xEF\xBB\xBF"
                              "file,country,team,teamName,"));
  const std::vector<std::string> row = Cells(Lines(table.str())[1]);
  EXPECT_EQ(row[kTeamNameColumn],
            "K\xC3\x98"
            "BENHAVN");
  EXPECT_EQ(row[kPlayerNameColumn], "S\xC3\x98RBEK");
  EXPECT_EQ(row[kReserved1Column], "0x07");
  EXPECT_EQ(row[kReserved34Column], "0x49837E77");
}

TEST(SheetExport, QuotesWhatASpreadsheetWouldTakeForAFormula) {
  // A text starting with =, +, -, @, a tab, or an apostrophe followed by such a text gets one more
  // leading apostrophe and is quoted, with inner quotes doubled. A comma alone only forces quotes.
  // An inner hyphen or a plain leading apostrophe leaves the text as it is.
  const std::pair<std::string, std::string> cases[] = {
      {"=HYPERLINK(\"X\")", "\"'=HYPERLINK(\"\"X\"\")\""},
      {"+44", "\"'+44\""},
      {"-SMITH-", "\"'-SMITH-\""},
      {"@SUM(A1)", "\"'@SUM(A1)\""},
      {"\tTAB", "\"'\tTAB\""},
      {"O'NEIL, JR", "\"O'NEIL, JR\""},
      {"SMITH-JONES", "SMITH-JONES"},
      {"'=X", "\"''=X\""},  // the import takes one apostrophe away again
      {"'ABC", "'ABC"},
      {"", ""},
  };
  for (const auto& [name, cell] : cases) {
    TeamFile file;
    file.teams.resize(1);
    file.teams[0].setTeamName(name);
    file.teams[0].players[0].setPlayerName(name);
    std::ostringstream table;
    WriteSheetRows(table, SheetKind::Players, "TEAM.008", "ENGLAND", file, 1252);
    const std::vector<std::string> row = Cells(Lines(table.str())[0]);
    EXPECT_EQ(row[kTeamNameColumn], cell) << name;
    EXPECT_EQ(row[kPlayerNameColumn], cell) << name;
  }
}

}  // namespace
}  // namespace drib::exchange
