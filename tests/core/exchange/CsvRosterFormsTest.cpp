// Rosters as spreadsheets and editors save them: UTF-16 in either byte
// order with its mark, UTF-8 with and without the mark, single-byte text,
// every text cell quoted, a header row; and the forms that must be refused
// (a fifth column, codes not in the game's lists), with line and column.
#include <gtest/gtest.h>

#include "core/exchange/CsvImport.h"
#include "core/text/CodePage.h"
#include "core/text/Utf16.h"

namespace drib {
namespace {

using Rows = std::array<CsvRow, kCsvRows>;

// One row as a person types it, before any encoding; the number is text too.
struct Player {
  std::string number, name, nationality, position;  // UTF-8, as typed into the cells
};

// Sixteen players with names beyond ASCII, one with ß and one in small letters.
std::vector<Player> Squad() {
  std::vector<Player> squad = {
      {"1", "Hugo Sørbek", "DEN", "G"},      {"2", "Jens Østerlund", "DEN", "RB"},
      {"3", "Jörg Straße", "GER", "LB"},     {"4", "Iñaki Peñarte", "ESP", "D"},
      {"5", "François Lefèvre", "FRA", "D"}, {"6", "O'Neil \"Nell\" Roe", "IRL", "RW"},
      {"7", "ángel muñedo", "ESP", "LW"},    {"8", "Ludwig Öhlbach", "GER", "M"},
  };
  for (int n = 9; n <= 16; ++n) squad.push_back({std::to_string(n), "Player " + std::to_string(n), "ENG", "A"});
  return squad;
}

// Each value is one way a file can be encoded. Only the unmarked UTF-16 one is used for a file
// that must be refused.
enum class Encoding { kUtf8, kUtf8Marked, kUtf16Little, kUtf16Big, kUtf16LittleUnmarked, kWindows1252 };

// An aggregate with defaults, so a case lists fields only up to the last one it changes.
struct Form {
  const char* name;
  Encoding encoding = Encoding::kUtf8;
  bool quoteText = false;     // every text cell in quotes, as "Quote all text cells" writes them
  bool header = false;        // a first row of column names
  bool fifthColumn = false;   // an age after the position
  const char* lineEnd = "\r\n";
};

// Doubles each quote inside and wraps the whole cell, the escape that SplitCsvLine undoes.
std::string Quote(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// The roster as a spreadsheet saves it in `form`.
Bytes SaveRoster(const std::vector<Player>& players, const Form& form) {
  // The number never passes through cell, so even in the quoted form it stays bare. The header's
  // Number cell is text and is quoted.
  const auto cell = [&](const std::string& text) { return form.quoteText ? Quote(text) : text; };
  std::string text;
  if (form.header)
    text += cell("Number") + ";" + cell("Name") + ";" + cell("Nationality") + ";" + cell("Position") +
            (form.fifthColumn ? ";" + cell("Age") : "") + form.lineEnd;
  for (const Player& p : players)
    text += p.number + ";" + cell(p.name) + ";" + cell(p.nationality) + ";" + cell(p.position) +
            (form.fifthColumn ? ";27" : "") + form.lineEnd;
  // The text is built in UTF-8 first and then re-encoded whole, so a mark, if any, comes before
  // the header.
  std::string bytes;
  switch (form.encoding) {
    case Encoding::kUtf8: bytes = text; break;
    case Encoding::kUtf8Marked: bytes = "\xEF\xBB\xBF" + text; break;
    case Encoding::kUtf16Little: bytes = "\xFF\xFE" + Utf8ToUtf16(text, Utf16Order::kLittleEndian); break;
    case Encoding::kUtf16Big: bytes = "\xFE\xFF" + Utf8ToUtf16(text, Utf16Order::kBigEndian); break;
    case Encoding::kUtf16LittleUnmarked: bytes = Utf8ToUtf16(text, Utf16Order::kLittleEndian); break;
    case Encoding::kWindows1252: bytes = Utf8ToCodePage(text, 1252); break;
  }
  return Bytes(bytes.begin(), bytes.end());
}

TEST(CsvRosterForms, EveryFormImportsTheSameRows) {
  const Form forms[] = {
      {"UTF-8"},
      {"UTF-8 with its mark", Encoding::kUtf8Marked},
      {"UTF-16 LE", Encoding::kUtf16Little},
      {"UTF-16 BE", Encoding::kUtf16Big},
      {"Windows-1252", Encoding::kWindows1252},
      {"UTF-8, text quoted", Encoding::kUtf8, true},
      {"UTF-16 LE, text quoted, header", Encoding::kUtf16Little, true, true},
      {"UTF-16 BE, header, LF", Encoding::kUtf16Big, false, true, false, "\n"},
      {"Windows-1252, header, text quoted", Encoding::kWindows1252, true, true},
      {"UTF-8 with its mark, header", Encoding::kUtf8Marked, false, true},
  };
  for (const Form& form : forms) {
    // Every form is read into code page 1252, so the expected names are that code page's bytes in
    // capitals.
    const auto read = ReadCsvImport(SaveRoster(Squad(), form), 1252);
    // The message calls std::get on the refusal. gtest evaluates that only when the assertion
    // fails, which is when the refusal is the held alternative.
    ASSERT_TRUE(std::holds_alternative<Rows>(read))
        << form.name << ": " << std::get<CsvRefusal>(read).line << ":" << std::get<CsvRefusal>(read).column << " "
        << std::get<CsvRefusal>(read).reason;
    const auto& rows = std::get<Rows>(read);
    EXPECT_EQ(rows[0].number, "1") << form.name;
    EXPECT_EQ(rows[0].name, "HUGO S\xD8RBEK") << form.name;
    EXPECT_EQ(rows[0].nationality, "DEN") << form.name;
    EXPECT_EQ(rows[0].position, "G") << form.name;
    // The split literal keeps "E" from joining the hex escape before it; the same applies two
    // lines below.
    EXPECT_EQ(rows[2].name, "J\xD6RG STRA\xDF" "E") << form.name;  // ß stays, as typing keeps it
    EXPECT_EQ(rows[5].name, "O'NEIL \"NELL\" ROE") << form.name;
    EXPECT_EQ(rows[6].name, "\xC1NGEL MU\xD1" "EDO") << form.name;
    EXPECT_EQ(rows[6].position, "LW") << form.name;
    EXPECT_EQ(rows[15].number, "16") << form.name;
    EXPECT_EQ(rows[15].name, "PLAYER 16") << form.name;
    EXPECT_EQ(rows[15].position, "A") << form.name;
  }
}

TEST(CsvRosterForms, WrongFormsAreRefusedWithLineAndColumn) {
  struct Case {
    const char* name;
    Bytes file;
    std::size_t line, column;
    std::string reason;
  };
  // Each copy of the squad is changed in one place, so its refusal line is that row's index plus
  // one, or one more after a header.
  std::vector<Player> unknownNationality = Squad();
  unknownNationality[4].nationality = "XYZ";
  std::vector<Player> smallCode = Squad();
  smallCode[9].nationality = "eng";
  std::vector<Player> unknownPosition = Squad();
  unknownPosition[0].position = "GK";
  // Seventeen and fifteen rows test the header rule, which needs exactly sixteen rows after a
  // header line.
  std::vector<Player> seventeen = Squad();
  seventeen.push_back({"17", "One Too Many", "ENG", "M"});
  std::vector<Player> fifteen = Squad();
  fifteen.pop_back();
  std::string loneSurrogate = "\xFF\xFE" + Utf8ToUtf16("1;A;ENG;G\r\n2;B;ENG;G\r\n3;", Utf16Order::kLittleEndian);
  loneSurrogate += std::string("\x00\xD8", 2) + Utf8ToUtf16(";ENG;G\r\n", Utf16Order::kLittleEndian);
  const std::string fifth = "a fifth field begins here; a line holds four: number;name;nationality;position";
  const Case cases[] = {
      {"a fifth column", SaveRoster(Squad(), {"", Encoding::kUtf8, false, false, true}), 1, 21, fifth},
      {"a fifth column after a header", SaveRoster(Squad(), {"", Encoding::kUtf16Little, true, true, true}), 2, 27,
       fifth},
      {"an unknown nationality", SaveRoster(unknownNationality, {"", Encoding::kWindows1252}), 5, 20,
       "\"XYZ\" is not a nationality code of the game, such as ENG"},
      {"a nationality in small letters", SaveRoster(smallCode, {"", Encoding::kUtf8, true}), 10, 16,
       "\"eng\" is not a nationality code of the game, such as ENG"},
      {"an unknown position", SaveRoster(unknownPosition, {"", Encoding::kUtf16Big}), 1, 19,
       "\"GK\" is not a position: G, RB, LB, D, RW, LW, M or A"},
      {"a header and 17 rows", SaveRoster(seventeen, {"", Encoding::kUtf8, false, true}), 1, 0,
       "its first line is taken for a header, as its number field is not a number, but 17 rows follow it where "
       "there must be 16, one for each player"},
      {"a header and 15 rows", SaveRoster(fifteen, {"", Encoding::kUtf8, true, true}), 1, 0,
       "its first line is taken for a header, as its number field is not a number, but 15 rows follow it where "
       "there must be 16, one for each player"},
      {"UTF-16 without its mark", SaveRoster(Squad(), {"", Encoding::kUtf16LittleUnmarked}), 1, 2,
       "a zero byte, as UTF-16 text without its byte order mark has; save the file as UTF-8, or as UTF-16 with the "
       "mark"},
      {"UTF-16 with half a character", Bytes(loneSurrogate.begin(), loneSurrogate.end()), 3, 0,
       "it starts with a UTF-16 byte order mark but is not UTF-16 text"},
  };
  for (const Case& c : cases) {
    // All cases are read into code page 1252, like the import test above.
    const auto read = ReadCsvImport(c.file, 1252);
    ASSERT_TRUE(std::holds_alternative<CsvRefusal>(read)) << c.name;
    const CsvRefusal& refusal = std::get<CsvRefusal>(read);
    EXPECT_EQ(refusal.line, c.line) << c.name;
    EXPECT_EQ(refusal.column, c.column) << c.name;
    EXPECT_EQ(refusal.reason, c.reason) << c.name;
  }
}

// Rows after the sixteenth are not read when there is no header, as before;
// trailing empty lines after a header's sixteen rows are no rows.
TEST(CsvRosterForms, WhatFollowsTheRowsRead) {
  std::vector<Player> twenty = Squad();
  // Rows 17 to 20 carry codes that would be refused, so the file passing shows they are never read
  // without a header.
  for (int n = 17; n <= 20; ++n) twenty.push_back({std::to_string(n), "EXTRA", "NOPE", "NOPE"});
  EXPECT_TRUE((std::holds_alternative<Rows>(ReadCsvImport(SaveRoster(twenty, {""}), 1252))));

  Bytes trailing = SaveRoster(Squad(), {"", Encoding::kUtf8, false, true});
  // With a header, blank lines after the sixteen rows are allowed, whereas a seventeenth row is
  // refused above.
  for (char c : std::string("\r\n\r\n")) trailing.push_back(static_cast<std::uint8_t>(c));
  EXPECT_TRUE((std::holds_alternative<Rows>(ReadCsvImport(trailing, 1252))));
}

TEST(Utf16, DecodesBothOrdersAndRefusesHalfCharacters) {
  const std::string little("A\0\xDF\0\x3D\xD8\x00\xDE", 8);  // A, ß, U+1F600
  const std::string big("\0A\0\xDF\xD8\x3D\xDE\x00", 8);
  EXPECT_EQ(std::get<std::string>(Utf16ToUtf8(little, Utf16Order::kLittleEndian)), "A\xC3\x9F\xF0\x9F\x98\x80");
  EXPECT_EQ(std::get<std::string>(Utf16ToUtf8(big, Utf16Order::kBigEndian)), "A\xC3\x9F\xF0\x9F\x98\x80");
  EXPECT_EQ(Utf8ToUtf16("A\xC3\x9F\xF0\x9F\x98\x80", Utf16Order::kLittleEndian), little);
  EXPECT_EQ(Utf8ToUtf16("A\xC3\x9F\xF0\x9F\x98\x80", Utf16Order::kBigEndian), big);
  // Each broken input is an odd byte count or a surrogate unit without its partner, and every one
  // must be refused.
  for (const std::string& broken : {std::string("A\0B", 3), std::string("A\0\x3D\xD8", 4),
                                    std::string("A\0\x00\xDE", 4), std::string("\x3D\xD8" "A\0", 4)}) {
    const auto decoded = Utf16ToUtf8(broken, Utf16Order::kLittleEndian);
    ASSERT_TRUE(std::holds_alternative<Utf16Fault>(decoded));
  }
  // before holds what decoded cleanly ahead of the fault, here the single A before the odd
  // trailing byte.
  EXPECT_EQ(std::get<Utf16Fault>(Utf16ToUtf8(std::string("A\0B", 3), Utf16Order::kLittleEndian)).before, "A");
  // Only the two UTF-16 marks give an order; the UTF-8 mark gives none.
  EXPECT_EQ(Utf16MarkOf("\xFF\xFE" "A"), Utf16Order::kLittleEndian);
  EXPECT_EQ(Utf16MarkOf("\xFE\xFF" "A"), Utf16Order::kBigEndian);
  EXPECT_EQ(Utf16MarkOf("\xEF\xBB\xBF"), std::nullopt);
}

}  // namespace
}  // namespace drib
