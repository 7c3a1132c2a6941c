#include "exchange/CsvImport.h"

#include <gtest/gtest.h>

#include "text/CodePage.h"

namespace drib {
namespace {

template <class Read>
bool IsRows(const Read& read) {
  return read.index() == 0;
}

Bytes FileOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

std::string SixteenLines(const std::string& line, const char* end = "\r\n") {
  std::string text;
  for (int k = 0; k < 16; ++k) text += line + end;
  return text;
}

TEST(CsvImport, SplitsLinesTheWayTheImportAlwaysHas) {
  using Fields = std::vector<std::string>;
  const std::pair<std::string, Fields> cases[] = {
      {"7;SMITH;ENG;M", {"7", "SMITH", "ENG", "M"}},
      {"7;SMITH;ENG;M;x", {"7", "SMITH", "ENG", "M;", "x"}},
      {"7;SMITH;ENG;M;x;y", {"7", "SMITH", "ENG", "M;", "x;", "y"}},
      {";7;SMITH;ENG;M", {";7", "SMITH", "ENG", "M"}},
      {";SMITH;ENG;M", {";SMITH", "ENG", "M"}},
      {"7;SMITH;ENG;", {"7", "SMITH", "ENG", ""}},
      {" 7 ; smith ; ENG ; M ", {" 7 ", " smith ", " ENG ", " M "}},
      {"7;;;", {"7", "", "", ""}},
      {"nothing", {"nothing"}},
      {";", {";"}},
      {"", {""}},
  };
  for (const auto& [line, fields] : cases) EXPECT_EQ(SplitCsvLine(line), fields) << line;
}

TEST(CsvImport, ReadsTheFirstSixteenLinesWhateverTheirEnds) {
  for (const char* end : {"\r\n", "\r", "\n"}) {
    std::string text = SixteenLines("7;SMITH;ENG;M", end) + "this line is ignored\r\n";
    const auto read = ReadCsvImport(FileOf(text), kDefaultCodePageNumber);
    ASSERT_TRUE(IsRows(read)) << end;
    for (const CsvRow& row : std::get<0>(read)) {
      EXPECT_EQ(row.number, "7");
      EXPECT_EQ(row.name, "SMITH");
      EXPECT_EQ(row.nationality, "ENG");
      EXPECT_EQ(row.position, "M");
    }
  }
  // The last line needs no end.
  std::string unended = SixteenLines("1;A;ENG;G");
  unended.resize(unended.size() - 2);
  EXPECT_TRUE(IsRows(ReadCsvImport(FileOf(unended), kDefaultCodePageNumber)));
}

TEST(CsvImport, RefusesAFileThatCannotFillEveryRow) {
  std::string shortLine = SixteenLines("7;SMITH;ENG;M");
  shortLine.replace(shortLine.find("7;SMITH;ENG;M", 15 * 2), 13, ";SMITH;ENG;M");  // line 3 loses its first field
  struct Case {
    const char* name;
    std::string text;
    std::size_t line;
  };
  const Case cases[] = {
      {"fifteen lines", std::string(SixteenLines("7;SMITH;ENG;M"), 0, 15 * 15), 0},
      {"empty", "", 0},
      {"a line of three fields", shortLine, 3},
      {"a blank line", "\r\n" + SixteenLines("7;A;ENG;M"), 1},
  };
  for (const Case& c : cases) {
    const auto read = ReadCsvImport(FileOf(c.text), kDefaultCodePageNumber);
    ASSERT_TRUE(std::holds_alternative<CsvRefusal>(read)) << c.name;
    EXPECT_EQ(std::get<CsvRefusal>(read).line, c.line) << c.name;
    EXPECT_FALSE(std::get<CsvRefusal>(read).reason.empty());
  }
}

TEST(CsvImport, AByteOrderMarkMeansUtf8) {
  const std::string text = "\xEF\xBB\xBF" + SixteenLines("7;M\xC3\x9CLLER;GER;D");
  const auto read = ReadCsvImport(FileOf(text), kDefaultCodePageNumber);
  ASSERT_TRUE(IsRows(read));
  EXPECT_EQ(std::get<0>(read)[0].number, "7");
  EXPECT_EQ(std::get<0>(read)[0].name, "M\xDCLLER");  // Ü in the code page

  const auto plain = ReadCsvImport(FileOf(SixteenLines("7;M\xDCLLER;GER;D")), kDefaultCodePageNumber);
  EXPECT_EQ(std::get<0>(plain)[15].name, "M\xDCLLER");
}

TEST(CsvImport, CodesMatchExactlyOrGiveZero) {
  EXPECT_EQ(NationalityCode("ENG"), 8);
  EXPECT_EQ(NationalityCode("eng"), 0);
  EXPECT_EQ(NationalityCode(" ENG"), 0);
  EXPECT_EQ(NationalityCode("ALB"), 0);
  EXPECT_EQ(PositionCode("M"), 6);
  EXPECT_EQ(PositionCode("A"), 7);
  EXPECT_EQ(PositionCode("m"), 0);
  EXPECT_EQ(PositionCode("M "), 0);
  EXPECT_EQ(PositionCode("M;"), 0);
}

}  // namespace
}  // namespace drib
