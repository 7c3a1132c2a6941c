/*
 * Tests ReadSheetTable, which turns the raw bytes of a CSV file into a header and records with
 * their starting lines. It accepts UTF-8 with or without a mark, UTF-16 with a mark, or a
 * single-byte code page, and comma or semicolon separators. It also tests the cell helpers the
 * import and export share: WholeNumberOfCell, QuotedCell and UnguardedCell.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/exchange/SheetCells.h"
#include "core/exchange/SheetTable.h"
#include "core/text/Utf16.h"

namespace drib::exchange {
namespace {

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// When reading fails, the test is failed with the fault's reason and an empty table is returned,
// so the caller's checks still run.
SheetTable Read(const std::string& text) {
  auto read = ReadSheetTable(BytesOf(text));
  EXPECT_TRUE(std::holds_alternative<SheetTable>(read)) << std::get<SheetTableFault>(read).reason;
  return std::holds_alternative<SheetTable>(read) ? std::get<SheetTable>(read) : SheetTable{};
}

using Cells = std::vector<std::string>;

TEST(SheetTable, ReadsWhatSpreadsheetsWrite) {
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"commas, CR LF, byte order mark",
       "\xEF\xBB\xBF"
       "a,b\r\nM\xC3\x9CLLER,2\r\n"},
      {"semicolons, LF", "a;b\nM\xC3\x9CLLER;2\n"},
      {"Windows-1252 without a mark, CR", "a;b\rM\xDCLLER;2\r"},
      {"UTF-16 with its mark", "\xFF\xFE" + Utf8ToUtf16("a,b\r\nM\xC3\x9CLLER,2", Utf16Order::kLittleEndian)},
      {"quoted cells, empty lines", "\"a\",\"b\"\r\n\r\n\"M\xC3\x9CLLER\",\"2\"\r\n,,\r\n"},
  };
  for (const auto& c : cases) {
    const SheetTable table = Read(c.text);
    // Every variant must give header a,b and one record whose name arrives in UTF-8.
    EXPECT_EQ(table.header, (Cells{"a", "b"})) << c.name;
    ASSERT_EQ(table.records.size(), 1u) << c.name;
    EXPECT_EQ(table.records[0].cells, (Cells{"M\xC3\x9CLLER", "2"})) << c.name;
    EXPECT_EQ(table.records[0].line, c.name == std::string("quoted cells, empty lines") ? 3u : 2u) << c.name;
  }
}

TEST(SheetTable, QuotedCellsHoldSeparatorsQuotesAndLineBreaksAndCountTheirLines) {
  const SheetTable table = Read("a,b\r\n\"x,\"\"y\"\"\r\nz\",1\r\nlast,2\r\n");
  ASSERT_EQ(table.records.size(), 2u);
  EXPECT_EQ(table.records[0].cells, (Cells{"x,\"y\"\r\nz", "1"}));
  EXPECT_EQ(table.records[0].line, 2u);
  EXPECT_EQ(table.records[1].line, 4u);
}

TEST(SheetTable, RefusesBrokenQuotingAndFalseMarksWithTheirLine) {
  const struct {
    std::string text;
    std::size_t line;
  } cases[] = {
      {"a,b\r\n1,\"open\r\n2,3\r\n", 2},
      {"a,b\r\n1,2\r\n\"x\"y,3\r\n", 3},
      {"\xEF\xBB\xBF"
       "a,b\r\n\xFF,1\r\n",
       0},
  };
  for (const auto& c : cases) {
    const auto read = ReadSheetTable(BytesOf(c.text));
    ASSERT_TRUE(std::holds_alternative<SheetTableFault>(read)) << c.text;
    EXPECT_EQ(std::get<SheetTableFault>(read).line, c.line) << c.text;
  }
}

TEST(SheetCells, WholeNumbersAsSpreadsheetsWriteThem) {
  // Zero fractions, exponents, a decimal comma and a leading plus sign all give whole numbers, as
  // a spreadsheet may write them.
  const std::pair<const char*, long long> numbers[] = {{"12", 12},   {"12.0", 12}, {"1.2E1", 12}, {"1.2e1", 12},
                                                       {"12,0", 12}, {"+3", 3},    {"0", 0},      {"-1", -1}};
  for (const auto& [cell, value] : numbers) {
    const auto number = WholeNumberOfCell(cell);
    ASSERT_TRUE(std::holds_alternative<long long>(number)) << cell;
    EXPECT_EQ(std::get<long long>(number), value) << cell;
  }
  // Empty cells, real fractions, letters, a trailing blank, several commas, values too large,
  // hexadecimal and nan are all refused.
  for (const char* cell : {"", "12.5", "abc", "12 ", "1,2,3", "1e300", "0x0C", "nan"})
    EXPECT_TRUE(std::holds_alternative<CellRefusal>(WholeNumberOfCell(cell))) << cell;
}

// Whatever the export guards, the import's unguarding gives back whole, also
// a text that itself begins with an apostrophe.
TEST(SheetCells, GuardedTextsComeBackWhole) {
  // Each text goes through QuotedCell, a CSV read and UnguardedCell; for example "'=SUM(A1)" gains
  // an apostrophe on the way out and loses exactly one on the way in.
  for (const char* text : {"=SUM(A1)", "'=SUM(A1)", "''=X", "'ABC", "'", "+44", "-", "@", "O'NEIL", "PLAIN"}) {
    const std::string cell = QuotedCell(text);
    const SheetTable table = Read("h\r\n" + cell + "\r\n");
    ASSERT_EQ(table.records.size(), 1u) << text;
    EXPECT_EQ(UnguardedCell(table.records[0].cells[0]), text) << cell;
  }
}

}  // namespace
}  // namespace drib::exchange
