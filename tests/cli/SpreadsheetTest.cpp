// The spreadsheet tables through the program: export both, change them as a
// spreadsheet or a user would, import them into a data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "CliFixtures.h"
#include "core/exchange/SheetTable.h"
#include "core/teamdata/PositionFace.h"
#include "core/text/CodePage.h"
#include "demo/DemoData.h"
#include "support/TempDir.h"

namespace drib::testing {
namespace {

namespace fs = std::filesystem;

// The demo folder in "demo", a copy of it in "copy", and both tables of the
// demo folder in players.csv and teams.csv.
class SpreadsheetTest : public ::testing::Test {
 protected:
  // SetUp runs in a fixed order. It writes the demo folder, copies it before any import can touch
  // it, and exports both tables from "demo" rather than "copy", so each test starts with tables
  // that match the copy byte for byte. A failed ASSERT here stops the test before its body runs.
  void SetUp() override {
    ASSERT_FALSE(demo::WriteDemoFolder(dir_ / "demo"));
    fs::copy(dir_ / "demo", dir_ / "copy");
    for (const char* table : {"players", "teams"}) {
      const ProgramRun run = RunDribble(
          dir_.path(), {"export", "demo", "--format", "csv", "--table", table, "-o", std::string(table) + ".csv"});
      ASSERT_EQ(run.status, 0) << run.err;
    }
  }

  // Builds "import --format csv <tables...> --into copy <more...>". Every import in this fixture
  // therefore targets the copy, while "demo" stays the reference. `more` carries trailing flags
  // such as "--dry-run".
  ProgramRun Import(std::vector<std::string> tables, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"import", "--format", "csv"};
    args.insert(args.end(), tables.begin(), tables.end());
    args.insert(args.end(), {"--into", "copy"});
    args.insert(args.end(), more.begin(), more.end());
    return RunDribble(dir_.path(), args);
  }

  // Compares only the files listed in demo::kDemoFolder, each in "copy" against the same name in
  // "demo". Other files in the copy are not looked at.
  void ExpectCopyIsDemo() {
    for (const demo::DemoFileSpec& spec : demo::kDemoFolder)
      EXPECT_EQ(ReadBytes(dir_ / "copy" / spec.fileName), ReadBytes(dir_ / "demo" / spec.fileName)) << spec.fileName;
  }

  TempDir dir_;
};

// Parses a CSV file with the program's own reader. If parsing fails, the EXPECT records the
// failure and std::get then throws std::bad_variant_access, which ends the test.
exchange::SheetTable ReadTable(const fs::path& path) {
  auto read = exchange::ReadSheetTable(ReadBytes(path));
  EXPECT_TRUE(std::holds_alternative<exchange::SheetTable>(read));
  return std::get<exchange::SheetTable>(std::move(read));
}

// True only for a non-empty run of ASCII digits, so "", "-3" and "1.5" are not treated as whole
// numbers when ".0" is added.
bool IsDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The table as a spreadsheet in a European locale saves it after a user has
// sorted it by `sortBy`, moved its columns about and deleted the read-only
// ones: ";" between cells, Windows-1252 without a byte order mark, whole
// numbers written "12.0".
Bytes AsSpreadsheetSavesIt(const exchange::SheetTable& table, const std::string& sortBy,
                           const std::set<std::string>& readOnly) {
  // Collects the kept column indices from the last header cell to the first, so the written table
  // has its columns reversed. For example, header {a,b,c} with b read-only gives kept {2,0}.
  std::vector<std::size_t> kept;
  for (std::size_t i = table.header.size(); i-- > 0;)  // reversed
    if (!readOnly.contains(table.header[i])) kept.push_back(i);
  std::vector<exchange::SheetRecord> records = table.records;
  // The sortBy column must be in the header; its index is the distance from the start of the
  // header.
  const std::size_t key =
      static_cast<std::size_t>(std::find(table.header.begin(), table.header.end(), sortBy) - table.header.begin());
  // Sorts rows by the integer in the key column, largest first. The sort is stable, so equal keys
  // keep their export order. std::stoi throws on a cell that does not start with a number, so the
  // sort column must hold whole numbers.
  std::stable_sort(records.begin(), records.end(),
                   [&](const auto& a, const auto& b) { return std::stoi(a.cells[key]) > std::stoi(b.cells[key]); });
  // Builds one CRLF-ended line from the kept cells, in kept order, joined by ";". `numbers` is
  // false for the header, so a column name made of digits would not get ".0".
  const auto line = [&](const std::vector<std::string>& cells, bool numbers) {
    std::string text;
    for (std::size_t k = 0; k < kept.size(); ++k) {
      std::string cell = cells[kept[k]];
      // A whole number "12" becomes "12.0", the way the spreadsheet saves it; the import must read
      // it back as 12.
      if (numbers && IsDigits(cell)) cell += ".0";
      // Quotes any cell holding the separator, a quote or a line break, and doubles the quotes
      // inside it: a"b;c becomes "a""b;c".
      if (cell.find_first_of(";\"\r\n") != std::string::npos) {
        std::string quoted = "\"";
        for (char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        cell = quoted + "\"";
      }
      text += (k ? ";" : "") + cell;
    }
    return text + "\r\n";
  };
  std::string text = line(table.header, false);
  for (const auto& record : records) text += line(record.cells, true);
  // Turns the UTF-8 text into Windows-1252 bytes with no byte order mark. Every character in the
  // tables must exist in that code page.
  const std::string raw = Utf8ToCodePage(text, 1252);
  return Bytes(raw.begin(), raw.end());
}

// Importing the just-exported tables must report zero changes and leave every listed file
// identical to the demo.
TEST_F(SpreadsheetTest, UnchangedTablesLeaveEveryTeamFileAsItWas) {
  const ProgramRun run = Import({"players.csv", "teams.csv"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "0 changes in 0 team files.\n");
  ExpectCopyIsDemo();
}

TEST_F(SpreadsheetTest, TablesSavedBySpreadsheetsAfterSortingComeBackUnchanged) {
  // Players are sorted by VE and teams by generalNumber. The named columns are dropped, as a user
  // would drop read-only columns before saving.
  WriteBytes(dir_ / "players-sheet.csv",
             AsSpreadsheetSavesIt(ReadTable(dir_ / "players.csv"), "VE",
                                  {"country", "teamName", "nationality", "positionFace", "price", "stars"}));
  WriteBytes(dir_ / "teams-sheet.csv",
             AsSpreadsheetSavesIt(ReadTable(dir_ / "teams.csv"), "generalNumber", {"country"}));
  // Confirms the saved sheet really differs from the export before importing it: it has no commas
  // and at least one ".0" followed by a separator.
  const std::string sheet = ReadText(dir_ / "players-sheet.csv");
  ASSERT_EQ(sheet.find(','), std::string::npos);  // every cell separated by ";" (no name holds a comma)
  ASSERT_NE(sheet.find(".0;"), std::string::npos);
  // A dry run that finds no differences prints nothing, not even the count line. The real import
  // that follows must then leave the copy as it was.
  const ProgramRun run = Import({"players-sheet.csv", "teams-sheet.csv"}, {"--dry-run"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(Import({"players-sheet.csv", "teams-sheet.csv"}).status, 0);
  ExpectCopyIsDemo();
}

// Odd bytes everywhere (texts with bytes after their zero, control and
// undefined bytes, a first byte and bytes after the last record) survive an
// unchanged table.
TEST_F(SpreadsheetTest, OddBytesSurviveAnUnchangedTable) {
  // Uses a separate folder "odd" holding one file built by OddBytesFile(4, 7). Its two tables are
  // exported and imported back into the same folder, and the file must keep every byte.
  fs::create_directories(dir_ / "odd");
  WriteBytes(dir_ / "odd" / "TEAM.008", OddBytesFile(4, 7));
  for (const char* table : {"players", "teams"})
    ASSERT_EQ(RunDribble(dir_.path(), {"export", "odd", "--format", "csv", "--table", table, "-o",
                                       std::string("odd-") + table + ".csv"})
                  .status,
              0);
  const ProgramRun run =
      RunDribble(dir_.path(), {"import", "--format", "csv", "odd-players.csv", "odd-teams.csv", "--into", "odd"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir_ / "odd" / "TEAM.008"), OddBytesFile(4, 7));
}

TEST_F(SpreadsheetTest, EditsChangeTheirBytesOnly) {
  // Semicolon-separated UTF-8 with no byte order mark. VE written "1.5E1" must read as 15, the
  // UTF-8 name is stored as single-byte text, and position "A" with face 2 becomes
  // EncodePositionFace(7, 2) below.
  WriteText(dir_ / "edits.csv",
            "file;team;row;PA;VE;playerName;nationalityCode;position;face;shirtNumber\r\n"
            "TEAM.008;2;5;12;1.5E1;REN\xC3\x89 S\xC3\x98RENSEN;GER;A;2;99\r\n");
  // Comma-separated with a UTF-8 byte order mark. The quoted name starts with an apostrophe, which
  // the dry-run line shows dropped, so "=NEW, CLUB" is what gets stored.
  WriteText(dir_ / "team-edits.csv",
            "\xEF\xBB\xBF"
            "file,team,teamName,coachName,homeFirstColor\r\n"
            "TEAM.013,1,\"'=NEW, CLUB\",J\xC3\x89R\xC3\x94ME FAURE,9\r\n");
  const ProgramRun dry = Import({"edits.csv", "team-edits.csv"}, {"--dry-run"});
  EXPECT_EQ(dry.status, 0) << dry.err;
  const std::vector<std::string> lines = Lines(dry.out);
  // The dry run prints one line per change, ten here. The team-name line must show the old name
  // taken from row 7, cell 3 of the exported teams table.
  ASSERT_EQ(lines.size(), 10u) << dry.out;
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "TEAM.013 teams[1].teamName: \"" + ReadTable(dir_ / "teams.csv").records[7].cells[3] +
                          "\" -> \"=NEW, CLUB\""),
            lines.end())
      << dry.out;
  ExpectCopyIsDemo();  // a dry run writes nothing

  const ProgramRun run = Import({"edits.csv", "team-edits.csv"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "10 changes in 2 team files.\n");
  // The expected images come from applying the same edits to freshly decoded demo files. TEAM.074,
  // which neither table edits, must stay as it was.
  TeamFile england = DecodeTeamFile(ReadBytes(dir_ / "demo" / "TEAM.008"));
  PlayerRecord& player = england.teams[2].players[5];
  player.setSkill(Skill::PA, 12);
  player.setSkill(Skill::VE, 15);
  // The setters take single-byte text, so É is \xC9 here where the CSV held the UTF-8 \xC3\x89.
  player.setPlayerName("REN\xC9 S\xD8RENSEN");
  player.setNationality(13);
  player.setPositionFace(EncodePositionFace(7, 2));
  player.setShirtNumber(99);
  TeamFile france = DecodeTeamFile(ReadBytes(dir_ / "demo" / "TEAM.013"));
  france.teams[1].setTeamName("=NEW, CLUB");
  france.teams[1].setCoachName("J\xC9R\xD4ME FAURE");
  france.teams[1].setKit(TeamRecord::Kit::Home, TeamRecord::KitField::First, 9);
  EXPECT_EQ(ReadBytes(dir_ / "copy" / "TEAM.008"), TeamFileImage(england));
  EXPECT_EQ(ReadBytes(dir_ / "copy" / "TEAM.013"), TeamFileImage(france));
  EXPECT_EQ(ReadBytes(dir_ / "copy" / "TEAM.074"), ReadBytes(dir_ / "demo" / "TEAM.074"));
}

TEST_F(SpreadsheetTest, ABadCellAnywhereWritesNothing) {
  WriteText(dir_ / "good.csv", "file,team,coachName\r\nTEAM.008,0,NEW COACH\r\n");
  WriteText(dir_ / "bad.csv",
            "file,team,row,VE,nationalityCode,reserved1\r\n"
            "TEAM.008,0,1,7,ENG,0x00\r\n"
            "TEAM.008,0,2,16,ENG,0x00\r\n"
            "TEAM.013,0,3,1,XYZ,0x0\r\n"
            "TEAM.099,0,3,1,ENG,0x00\r\n");
  const ProgramRun run = Import({"good.csv", "bad.csv"});
  // Bad data exits with 1, unlike the usage errors below, which exit with 2.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(Lines(run.err), (std::vector<std::string>{
                                "dribble: bad.csv:3: skills.VE: 16 is outside 0..15",
                                "dribble: bad.csv:4: nationality: \"XYZ\" is not a nationality code",
                                "dribble: bad.csv:4: reserved1: \"0x0\" is not 1 byte in hexadecimal after 0x",
                                "dribble: bad.csv:5: file: \"TEAM.099\" is no team file of the data folder",
                                "dribble: copy: nothing written",
                            }));
  ExpectCopyIsDemo();
}

TEST_F(SpreadsheetTest, AFileThatCannotBeWrittenIsReportedAndKept) {
  WriteText(dir_ / "edit.csv", "file,team,coachName\r\nTEAM.008,0,NEW COACH\r\n");
  // Makes the copy's TEAM.008 read-only. The import must exit with 1, name that file, and leave
  // its bytes unchanged.
  fs::permissions(dir_ / "copy" / "TEAM.008", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const ProgramRun run = Import({"edit.csv"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("TEAM.008"), std::string::npos) << run.err;
  ExpectCopyIsDemo();
}

// Each case is wrong usage and must exit with 2: import without --into, --into a file, --into a
// folder with no team files, import with -o, import without --format, and an unknown table.
// args[3] labels the failing case.
TEST_F(SpreadsheetTest, WrongUsageIsRefusedWithTwo) {
  fs::create_directories(dir_ / "empty");
  const std::vector<std::vector<std::string>> cases = {
      {"import", "--format", "csv", "players.csv"},
      {"import", "--format", "csv", "players.csv", "--into", "players.csv"},
      {"import", "--format", "csv", "players.csv", "--into", "empty"},
      {"import", "--format", "csv", "players.csv", "--into", "copy", "-o", "x"},
      {"import", "players.csv", "--into", "copy"},
      {"export", "demo", "--format", "csv", "--table", "coaches"},
  };
  for (const auto& args : cases) {
    const ProgramRun run = RunDribble(dir_.path(), args);
    EXPECT_EQ(run.status, 2) << args[3];
    EXPECT_TRUE(run.err.starts_with("dribble: ")) << run.err;
  }
  ExpectCopyIsDemo();
}

}  // namespace
}  // namespace drib::testing
