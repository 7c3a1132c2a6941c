/*
 * Tests ImportSheets, which reads CSV tables of players or teams, with the kind judged from the
 * header, against target team files. It checks every cell and returns edited copies of the files,
 * a list of changes, the indexes of changed files, and problems tagged with table name and line.
 * Tables are mostly produced by the export, so a round trip can be checked, or written by hand to
 * imitate what a spreadsheet saves. Every case that reports a problem also expects no changes at
 * all.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/exchange/SheetExport.h"
#include "core/exchange/SheetImport.h"
#include "core/exchange/SheetTable.h"
#include "core/teamdata/PositionFace.h"
#include "core/teamdata/ReferenceTables.h"
#include "demo/DemoData.h"

namespace drib::exchange {
namespace {

// The same code page serves export and import, so text bytes map back to themselves.
constexpr int kCodePage = 1252;

std::vector<SheetTarget> Targets() {
  return {{"TEAM.008", "ENGLAND", demo::MakeTeamFile(8, 3, 8)}, {"TEAM.013", "FRANCE", demo::MakeTeamFile(13, 2, 13)}};
}

// Writes one header, then the rows of every target in order, and wraps the text as named raw
// bytes, the way a chosen file would arrive.
SheetInput Export(SheetKind kind, const std::vector<SheetTarget>& targets, const std::string& name) {
  std::ostringstream out;
  WriteSheetHeader(out, kind);
  for (const SheetTarget& target : targets)
    WriteSheetRows(out, kind, target.fileName, target.country, target.teams, kCodePage);
  const std::string text = out.str();
  return {name, Bytes(text.begin(), text.end())};
}

SheetInput Table(const std::string& name, const std::string& text) { return {name, Bytes(text.begin(), text.end())}; }

// Renders each problem as one text, for example "t.csv:3: skills.VE: ...", so whole messages can
// be compared.
std::vector<std::string> ProblemTexts(const SheetImport& imported) {
  std::vector<std::string> texts;
  for (const SheetProblem& problem : imported.problems) texts.push_back(problem.Text());
  return texts;
}

TEST(SheetImport, UnchangedTablesChangeNothingEvenForOddBytes) {
  std::vector<SheetTarget> targets = Targets();
  // Texts with bytes after their zero and control characters are shown
  // as text only; an unchanged cell leaves their bytes alone.
  TeamRecord& team = targets[0].teams.teams[1];
  team.head[TeamRecord::Offset::teamName + 3] = 0;
  team.head[TeamRecord::Offset::teamName + 5] = 0x41;
  team.players[2].bytes[PlayerRecord::Offset::playerName] = 0x07;
  team.players[3].setPositionFace(0x04);  // no face
  team.players[4].setNationality(200);    // no code
  // A name starting with = must leave the export guarded and come back unchanged. A name already
  // starting with an apostrophe checks that the import strips only the apostrophe the export
  // added.
  team.players[5].setPlayerName("=CMD|' /C calc'!A0");
  team.players[6].setPlayerName("'=ALREADY");
  const SheetImport imported =
      ImportSheets({Export(SheetKind::Players, targets, "players.csv"), Export(SheetKind::Teams, targets, "teams.csv")},
                   targets, kCodePage);
  // No problems, no changes and no changed files together mean that exporting and re-importing
  // both tables is lossless.
  EXPECT_EQ(ProblemTexts(imported), std::vector<std::string>{});
  for (const SheetChange& change : imported.changes)
    ADD_FAILURE() << change.path << ": " << change.before << " -> " << change.after;
  EXPECT_TRUE(imported.changedFiles.empty());
}

TEST(SheetImport, ChangedCellsChangeTheirFieldsOnlyAndRowsLeftOutStay) {
  const std::vector<SheetTarget> targets = Targets();
  // A hand-written players table uses semicolons, a lowercase file name, 12.0 and 1.0E1 as whole
  // numbers, a UTF-8 name and an empty price cell, with columns in any order. The teams table
  // gives the division by its label THIRD.
  const SheetImport imported = ImportSheets(
      {Table("players.csv",
             "row;team;file;VE;playerName;nationalityCode;position;face;shirtNumber;PA;price\r\n"
             "5;2;team.008;12.0;M\xC3\x9CLLER;GER;A;2;1.0E1;200;\r\n"),
       Table("teams.csv",
             "file,team,coachName,division,awayFirstColor\r\nTEAM.013,1,J\xC3\x89R\xC3\x94ME,THIRD,9\r\n")},
      targets, kCodePage);
  ASSERT_EQ(ProblemTexts(imported), std::vector<std::string>{});
  // The expected files apply the same edits through setters, so comparing whole file images also
  // proves no other byte moved.
  TeamFile expected8 = targets[0].teams;
  PlayerRecord& player = expected8.teams[2].players[5];
  player.setSkill(Skill::VE, 12);
  player.setSkill(Skill::PA, 200);
  player.setPlayerName("M\xDCLLER");
  // Nationality code GER is stored as 13.
  player.setNationality(13);
  // A is index 7 in G, RB, LB, D, RW, LW, M, A, and face 2 comes from the face column.
  player.setPositionFace(EncodePositionFace(7, 2));
  // 1.0E1 is read as the whole number 10.
  player.setShirtNumber(10);
  TeamFile expected13 = targets[1].teams;
  expected13.teams[1].setCoachName("J\xC9R\xD4ME");
  expected13.teams[1].setDivision(3);
  expected13.teams[1].setKit(TeamRecord::Kit::Away, TeamRecord::KitField::First, 9);
  // The lowercase "team.008" was matched to TEAM.008, so file names match regardless of case.
  EXPECT_EQ(TeamFileImage(imported.files[0]), TeamFileImage(expected8));
  EXPECT_EQ(TeamFileImage(imported.files[1]), TeamFileImage(expected13));
  // changedFiles holds indexes into the targets, in target order.
  EXPECT_EQ(imported.changedFiles, (std::vector<std::size_t>{0, 1}));
  // Each change names its place and shows both sides as the table does.
  const auto name = std::find_if(imported.changes.begin(), imported.changes.end(),
                                 [](const SheetChange& c) { return c.field == "playerName"; });
  ASSERT_NE(name, imported.changes.end());
  EXPECT_EQ(name->fileName, "TEAM.008");
  EXPECT_EQ(name->path, "teams[2].players[5].playerName");
  // The after side shows the name quoted and in UTF-8, as the table held it, not as the record's
  // code-page bytes.
  EXPECT_EQ(name->after, "\"M\xC3\x9CLLER\"");
  EXPECT_EQ(name->player, std::optional<std::size_t>(5));
}

// A read-only column is ignored while it shows the row as it was or as it
// becomes; a cell that shows neither holds an edit that would be lost.
TEST(SheetImport, ReadOnlyColumnsAreIgnoredUnlessTheyHoldALostEdit) {
  const std::vector<SheetTarget> targets = Targets();
  const PlayerRecord& player = targets[0].teams.teams[0].players[3];
  // The nationality and country columns are read-only. Only nationalityCode edits, and the
  // read-only cells are checked against the old and the new state.
  const std::string nationality = std::to_string(player.nationality());
  const std::string header = "file,team,row,nationality,nationalityCode,country\r\n";
  const auto run = [&](const std::string& row) {
    return ImportSheets({Table("p.csv", header + row + "\r\n")}, targets, kCodePage);
  };
  // ALB is the code of nationality 0, so after the import the number becomes 0, which is why "0"
  // also passes.
  EXPECT_TRUE(run("TEAM.008,0,3," + nationality + ",ALB,ENGLAND").ok());  // number as it was
  EXPECT_TRUE(run("TEAM.008,0,3,0,ALB,").ok());                           // number as it becomes
  EXPECT_TRUE(run("TEAM.008,0,3,,ALB,").ok());                            // emptied
  // Stars a spreadsheet took for a date are no edit.
  EXPECT_TRUE(
      ImportSheets({Table("p.csv", "file,team,row,stars,price\r\nTEAM.008,0,3,04. Mai,\r\n")}, targets, kCodePage)
          .ok());
  // A price that is neither empty nor the current price is an edit the import cannot keep: one
  // problem.
  EXPECT_EQ(
      ProblemTexts(ImportSheets({Table("p.csv", "file,team,row,price\r\nTEAM.008,0,3,99M\r\n")}, targets, kCodePage))
          .size(),
      1u);
  // Giving the player's own label keeps the old number. Then 0 matches neither state, and FRANCE
  // is not the file's ENGLAND, so both read-only cells give a problem and nationality comes first.
  const SheetImport lost = run("TEAM.008,0,3,0," + std::string(*NationalityLabel(player.nationality())) + ",FRANCE");
  EXPECT_EQ(ProblemTexts(lost).size(), 2u);
  ASSERT_FALSE(lost.problems.empty());
  EXPECT_EQ(lost.problems[0].column, "nationality");
  EXPECT_EQ(lost.problems[0].line, 2u);
  // Any problem discards every change, including the valid ones.
  EXPECT_TRUE(lost.changes.empty());
}

// The team's name in the players table is checked against the name the
// teams table gives it.
TEST(SheetImport, TheTeamNameOfThePlayersTableMayShowTheNewName) {
  const std::vector<SheetTarget> targets = Targets();
  const std::string oldName = targets[0].teams.teams[1].teamName();
  const SheetInput teams = Table("teams.csv", "file,team,teamName\r\nTEAM.008,1,NEW NAME\r\n");
  const auto players = [&](const std::string& name) {
    return Table("players.csv", "file,team,row,teamName\r\nTEAM.008,1,0," + name + "\r\n");
  };
  // The check holds whichever table comes first: the players table may show the old name, or the
  // new name set by the teams table.
  EXPECT_TRUE(ImportSheets({players(oldName), teams}, targets, kCodePage).ok());
  EXPECT_TRUE(ImportSheets({teams, players("NEW NAME")}, targets, kCodePage).ok());
  // A third name matches neither state and gives the single problem below.
  const SheetImport lost = ImportSheets({players("OTHER NAME"), teams}, targets, kCodePage);
  EXPECT_EQ(ProblemTexts(lost),
            std::vector<std::string>{"players.csv:2: teamName: is shown for reading only, and \"OTHER "
                                     "NAME\" is not the file's \"" +
                                     oldName +
                                     "\" nor the new \"NEW NAME\"; change teamName in the "
                                     "teams table instead"});
}

TEST(SheetImport, EveryBadCellIsNamedWithItsLineAndNothingIsChanged) {
  const std::vector<SheetTarget> targets = Targets();
  std::vector<SheetTarget> faceless = targets;
  faceless[0].teams.teams[0].players[0].setPositionFace(0x04);
  // Each case changes one cell of a row that is otherwise valid.
  const std::string header = "file,team,row,VE,PA,playerName,nationalityCode,position,face,reserved34,shirtNumber\r\n";
  const std::string good = "TEAM.008,0,2,1,1,A,ENG,G,0,0x00000000,1";
  const struct {
    std::string row;
    std::string problem;
  } cases[] = {
      {"TEAM.008,0,1,16,1,A,ENG,G,0,0x00000000,1", "t.csv:3: skills.VE: 16 is outside 0..15"},
      {"TEAM.008,0,1,1,256,A,ENG,G,0,0x00000000,1", "t.csv:3: skills.PA: 256 is outside 0..255"},
      {"TEAM.008,0,1,1.5,1,A,ENG,G,0,0x00000000,1", "t.csv:3: skills.VE: 1.5 is not a whole number"},
      {"TEAM.008,0,1,,1,A,ENG,G,0,0x00000000,1", "t.csv:3: skills.VE: is empty; a number is expected"},
      {"TEAM.008,0,1,1,1,ABCDEFGHIJKLMNOPQRSTUVW,ENG,G,0,0x00000000,1",
       "t.csv:3: playerName: is 23 characters long; the field holds 22"},
      {"TEAM.008,0,1,1,1,\xE2\x82\xAC\xE4\xB8\x80,ENG,G,0,0x00000000,1",
       "t.csv:3: playerName: the character \"\xE4\xB8\x80\" has no byte in WINDOWS-1252"},
      {"TEAM.008,0,1,1,1,A,eng,G,0,0x00000000,1", "t.csv:3: nationality: \"eng\" is not a nationality code"},
      {"TEAM.008,0,1,1,1,A,ENG,X,0,0x00000000,1",
       "t.csv:3: positionFace.position: \"X\" is not a position (G, RB, LB, D, RW, LW, M or A)"},
      {"TEAM.008,0,1,1,1,A,ENG,G,3,0x00000000,1", "t.csv:3: positionFace.face: 3 is outside 0..2"},
      {"TEAM.008,0,1,1,1,A,ENG,G,0,0x000000,1",
       "t.csv:3: reserved34: \"0x000000\" is not 4 bytes in hexadecimal after 0x"},
      {"TEAM.008,0,1,1,1,A,ENG,G,0,0x00000000,-1", "t.csv:3: shirtNumber: -1 is outside 0..255"},
      {"TEAM.099,0,1,1,1,A,ENG,G,0,0x00000000,1", "t.csv:3: file: \"TEAM.099\" is no team file of the data folder"},
      {"TEAM.008,3,1,1,1,A,ENG,G,0,0x00000000,1", "t.csv:3: team: 3 is not in TEAM.008 (its teams are 0..2)"},
      {"TEAM.008,0,16,1,1,A,ENG,G,0,0x00000000,1", "t.csv:3: row: 16 is not in 0..15"},
      {"TEAM.008,0,1,1,1,A,ENG,G,0,0x00000000,1,extra", "t.csv:3: has more cells than the header"},
      {"TEAM.008,0,2,1,1,A,ENG,G,0,0x00000000,1", "t.csv:3: holds the same player as t.csv:2"},
  };
  for (const auto& c : cases) {
    const SheetImport imported =
        ImportSheets({Table("t.csv", header + good + "\r\n" + c.row + "\r\n")}, targets, kCodePage);
    EXPECT_EQ(ProblemTexts(imported), std::vector<std::string>{c.problem}) << c.row;
    EXPECT_TRUE(imported.changes.empty()) << c.row;
    EXPECT_TRUE(imported.changedFiles.empty()) << c.row;
  }
  // A new position needs the face the byte does not hold.
  const SheetImport noFace =
      ImportSheets({Table("t.csv", "file,team,row,position\r\nTEAM.008,0,0,A\r\n")}, faceless, kCodePage);
  EXPECT_EQ(
      ProblemTexts(noFace),
      std::vector<std::string>{"t.csv:2: positionFace.position: the face is not known; give a face 0, 1 or 2 too"});
  // Giving a face together with the new position lets the byte be built, so the same edit imports.
  EXPECT_TRUE(
      ImportSheets({Table("t.csv", "file,team,row,position,face\r\nTEAM.008,0,0,A,1\r\n")}, faceless, kCodePage).ok());
}

TEST(SheetImport, HeadersNameKnownColumnsOnceAndTheKeys) {
  const std::vector<SheetTarget> targets = Targets();
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"file,team,row,VEE\r\n", {"t.csv:1: VEE: is not a column of the players table"}},
      {"file,team,coach\r\n", {"t.csv:1: coach: is not a column of the teams table"}},
      {"file,row,team,row\r\n", {"t.csv:1: row: is a column twice"}},
      {"team,teamName\r\n", {"t.csv:1: file: the column is missing; it tells which record a row changes"}},
      {"", {"t.csv: holds no header line"}},
  };
  for (const auto& [text, problems] : cases)
    EXPECT_EQ(ProblemTexts(ImportSheets({Table("t.csv", text)}, targets, kCodePage)), problems) << text;
}

}  // namespace
}  // namespace drib::exchange
