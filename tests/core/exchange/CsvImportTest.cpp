/*
 * Checks CSV roster import in two layers. SplitCsvLine breaks one line into fields with their
 * 1-based starting columns, or refuses with a column. ReadCsvImport reads the first sixteen lines
 * of a file into rows converted to a target code page, or returns a CsvRefusal giving line, column
 * and reason. Inputs are built in memory with FileOf and SixteenLines, or loaded from fixture
 * rosters in the test data folder with Roster. Encoding cases cover a UTF-8 byte order mark,
 * unmarked UTF-8, invalid UTF-8 kept as code-page bytes, and characters the chosen code page
 * lacks.
 */
#include "core/exchange/CsvImport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/text/CodePage.h"
#include "support/TempDir.h"

namespace drib {
namespace {

template <class Read>
bool IsRows(const Read& read) {
  return read.index() == 0;
}

Bytes FileOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Every line gets its own end, including the last, so a caller that wants an unended last line
// trims it afterwards.
std::string SixteenLines(const std::string& line, const char* end = "\r\n") {
  std::string text;
  for (int k = 0; k < 16; ++k) text += line + end;
  return text;
}

TEST(CsvImport, SplitsLinesAtSemicolonsAndUnquotesFields) {
  using Fields = std::vector<CsvField>;
  // Columns are 1-based and give where a field starts, which for a quoted field is its opening
  // quote: "DEN" after the quoted 11-character name starts at 17. Fields beyond four and empty
  // trailing fields are still returned, since the field count is not judged here.
  const std::pair<std::string, Fields> cases[] = {
      {"7;SMITH;ENG;M", {{"7", 1}, {"SMITH", 3}, {"ENG", 9}, {"M", 13}}},
      {"7;SMITH;ENG;M;x", {{"7", 1}, {"SMITH", 3}, {"ENG", 9}, {"M", 13}, {"x", 15}}},
      {";7;SMITH;ENG;M", {{";7", 1}, {"SMITH", 4}, {"ENG", 10}, {"M", 14}}},  // a first semicolon joins field 1
      {";SMITH;ENG;M", {{";SMITH", 1}, {"ENG", 8}, {"M", 12}}},
      {"7;SMITH;ENG;", {{"7", 1}, {"SMITH", 3}, {"ENG", 9}, {"", 13}}},
      {" 7 ; smith ; ENG ; M ", {{" 7 ", 1}, {" smith ", 5}, {" ENG ", 13}, {" M ", 19}}},
      {"7;;;", {{"7", 1}, {"", 3}, {"", 4}, {"", 5}}},
      {"nothing", {{"nothing", 1}}},
      {";", {{";", 1}}},
      {"", {{"", 1}}},
      // Standard quotes: a doubled quote is one, a separator inside is text.
      {"7;\"HUGO S\xD8RBEK\";\"DEN\";\"G\"", {{"7", 1}, {"HUGO S\xD8RBEK", 3}, {"DEN", 17}, {"G", 23}}},
      {"\"7\";\"A \"\"B\"\" C\";ENG;M", {{"7", 1}, {"A \"B\" C", 5}, {"ENG", 17}, {"M", 21}}},
      {"7;\"SMITH; JR\";ENG;M", {{"7", 1}, {"SMITH; JR", 3}, {"ENG", 15}, {"M", 19}}},
      {"7;\"\";ENG;M", {{"7", 1}, {"", 3}, {"ENG", 6}, {"M", 10}}},
      {"7;O\"NEIL;ENG;M", {{"7", 1}, {"O\"NEIL", 3}, {"ENG", 10}, {"M", 14}}},  // a quote within: text
  };
  for (const auto& [line, fields] : cases) {
    const auto split = SplitCsvLine(line);
    ASSERT_TRUE(std::holds_alternative<Fields>(split)) << line;
    EXPECT_EQ(std::get<Fields>(split), fields) << line;
  }
  // A refusal column points at the opening quote of an unclosed field, or at the first character
  // after a closing quote: in 7;"SMITH"X the X is column 10.
  const std::pair<std::string, std::size_t> broken[] = {
      {"7;\"SMITH;ENG;M", 3},    // never closed
      {"7;\"SMITH\"X;ENG;M", 10},  // text after the closing quote
  };
  for (const auto& [line, column] : broken) {
    const auto split = SplitCsvLine(line);
    ASSERT_TRUE(std::holds_alternative<CsvRefusal>(split)) << line;
    EXPECT_EQ(std::get<CsvRefusal>(split).column, column) << line;
  }
}

TEST(CsvImport, ReadsTheFirstSixteenLinesWhateverTheirEnds) {
  // CRLF, CR and LF alone must each split lines the same way. The seventeenth line is never read,
  // so its content does not matter.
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
  // Drops the final CRLF, which is two characters.
  unended.resize(unended.size() - 2);
  EXPECT_TRUE(IsRows(ReadCsvImport(FileOf(unended), kDefaultCodePageNumber)));
}

TEST(CsvImport, RefusesAFileThatCannotFillEveryRow) {
  std::string shortLine = SixteenLines("7;SMITH;ENG;M");
  // The search starts at offset 30, the start of the third 15-character line, so only that line
  // loses its number. It then splits into three fields.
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

  // Without the mark, the name already in single-byte form passes through unchanged; here it is
  // checked on the last row.
  const auto plain = ReadCsvImport(FileOf(SixteenLines("7;M\xDCLLER;GER;D")), kDefaultCodePageNumber);
  EXPECT_EQ(std::get<0>(plain)[15].name, "M\xDCLLER");
}

Bytes Roster(const char* name) {
  return FileOf(testing::ReadText(std::filesystem::path(DRIB_TEST_DATA) / "rosters" / name));
}

// Spreadsheets on a UTF-8 desktop save UTF-8 without a byte order mark.
TEST(CsvImport, UnmarkedUtf8IsConvertedIntoTheCodePage) {
  // These checks depend on the fixture files' content as well as the code. The code page number
  // picks which table the text is converted into.
  const auto western = ReadCsvImport(Roster("libreoffice-calc-unicode-utf8-semicolon.csv"), 1252);
  ASSERT_TRUE(IsRows(western));
  const auto& rows = std::get<0>(western);
  EXPECT_EQ(rows[0].name, "HUGO S\xD8RBEK");          // Danish
  EXPECT_EQ(rows[3].name, "BJ\xD6RN GR\xD6\xDFWALD");  // German
  // The string is split so the letter after the hex escape isn't read as one more hex digit of it.
  EXPECT_EQ(rows[5].name, "I\xD1" "AKI PE\xD1" "ARTE");  // Spanish
  EXPECT_EQ(rows[11].name, "BENO\xCET L\x9CUVRARD");  // French, with the ligature at 0x9C
  EXPECT_EQ(rows[15].number, "16");
  EXPECT_EQ(rows[15].position, "A");

  const auto czech = ReadCsvImport(Roster("libreoffice-calc-unicode-utf8-semicolon-czech.csv"), 1250);
  ASSERT_TRUE(IsRows(czech));
  EXPECT_EQ(std::get<0>(czech)[1].name, "JI\xD8\xCD NOVOSAD");

  // Only the sixteen lines read decide: a stray byte after them changes nothing.
  Bytes withMore = Roster("libreoffice-calc-unicode-utf8-semicolon.csv");
  for (std::uint8_t c : {'\xFF', '\n'}) withMore.push_back(c);
  const auto more = ReadCsvImport(withMore, 1252);
  ASSERT_TRUE(IsRows(more));
  EXPECT_EQ(std::get<0>(more)[0].name, "HUGO S\xD8RBEK");
}

TEST(CsvImport, RefusesACharacterTheCodePageLacksByLineAndColumn) {
  struct Case {
    const char* name;
    Bytes file;
    int codePage;
    std::size_t line, column;
    std::string reason;
  };
  std::string marked = "\xEF\xBB\xBF" + SixteenLines("7;SMITH;ENG;M");
  marked.replace(marked.find("SMITH", 3 + 15 * 4), 5, "SM\xC5\x98TH");  // an R with a caron in line 5
  const Case cases[] = {
      {"Czech in the Western code page", Roster("libreoffice-calc-unicode-utf8-semicolon-czech.csv"), 1252, 1, 8,
       "the character \"\xC4\x8C\" has no byte in WINDOWS-1252"},
      {"Danish in the Central European code page", Roster("libreoffice-calc-unicode-utf8-semicolon.csv"), 1250, 1, 9,
       "the character \"\xC3\xB8\" has no byte in WINDOWS-1250"},
      {"a marked file in the Greek code page", FileOf(marked), 1253, 5, 5,
       "the character \"\xC5\x98\" has no byte in WINDOWS-1253"},
  };
  for (const Case& c : cases) {
    const auto read = ReadCsvImport(c.file, c.codePage);
    ASSERT_TRUE(std::holds_alternative<CsvRefusal>(read)) << c.name;
    const CsvRefusal& refusal = std::get<CsvRefusal>(read);
    EXPECT_EQ(refusal.line, c.line) << c.name;
    EXPECT_EQ(refusal.column, c.column) << c.name;
    EXPECT_EQ(refusal.reason, c.reason) << c.name;
  }
}

TEST(CsvImport, TellsThatFieldsAreSeparatedBySemicolonsAndThatAMarkedFileMustBeUtf8) {
  const auto commas = ReadCsvImport(FileOf(SixteenLines("7,SMITH,ENG,M")), kDefaultCodePageNumber);
  ASSERT_TRUE(std::holds_alternative<CsvRefusal>(commas));
  EXPECT_EQ(std::get<CsvRefusal>(commas).line, 1u);
  EXPECT_EQ(std::get<CsvRefusal>(commas).reason,
            "it needs four fields separated by semicolons: number;name;nationality;position");

  // A mark promises UTF-8, so single-byte text after it is refused. Without the mark, the same
  // text would be taken as code-page bytes.
  const auto broken = ReadCsvImport(FileOf("\xEF\xBB\xBF" + SixteenLines("7;M\xDCLLER;GER;D")), 1252);
  ASSERT_TRUE(std::holds_alternative<CsvRefusal>(broken));
  EXPECT_EQ(std::get<CsvRefusal>(broken).reason, "it starts with a UTF-8 byte order mark but is not UTF-8 text");
}

// Single-byte text that happens to be no valid UTF-8 stays code-page bytes
// (in capitals), and so do the forms a UTF-8 reader must reject: overlong,
// surrogate, beyond U+10FFFF.
TEST(CsvImport, InvalidUtf8IsTakenAsCodePageBytes) {
  // Each pair is an input name and the name stored. The last input is a lone lead byte at the end
  // of the field, a sequence cut short.
  const std::pair<std::string, std::string> names[] = {
      {"M\xDCLLER", "M\xDCLLER"}, {"\xC0\xAF", "\xC0\xAF"}, {"\xED\xA0\x80", "\xCD\xA0\x80"},
      {"\xF4\x90\x80\x80", "\xD4\x90\x80\x80"}, {"\xC3", "\xC3"}};
  for (const auto& [name, stored] : names) {
    const auto read = ReadCsvImport(FileOf(SixteenLines("7;" + name + ";GER;D")), 1252);
    ASSERT_TRUE(IsRows(read));
    EXPECT_EQ(std::get<0>(read)[0].name, stored);
  }
}

// Names go in as the name boxes take typed letters: the small letters of
// ASCII and of the code page's upper half become capitals, and nothing else
// changes (ß, ÿ and œ have no capital of one byte there).
TEST(CsvImport, NamesTakeCapitalsByTheTypingRule) {
  const auto read = ReadCsvImport(FileOf(SixteenLines("7;stra\xDF" "e \xE9t\xE9 \xFF \x9C;GER;D")), 1252);
  ASSERT_TRUE(IsRows(read));
  EXPECT_EQ(std::get<0>(read)[0].name, "STRA\xDF" "E \xC9T\xC9 \xFF \x9C");
}

TEST(CsvImport, CodesMatchExactlyOrGiveZero) {
  // Matching is exact, so a lower-case code, a leading or trailing space, or a stray semicolon
  // gives 0. That is the same result as a code outside the game's list.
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
