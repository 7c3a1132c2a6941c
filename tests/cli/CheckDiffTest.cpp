// check on a folder with one of each oddity; diff of files and folders.
#include <gtest/gtest.h>

#include "CliFixtures.h"
#include "support/TempDir.h"

namespace drib::testing {
namespace {

using TextLines = std::vector<std::string>;

// Builds a folder of five team files, each carrying known oddities, and expects check to print one
// line per finding in file order, then a total, with status 1. TEAM.000 is PlainTeamFile(0, 2)
// less 10 bytes, so its two teams need 1370 bytes and only 1360 remain; TEAM.001 gains 5 bytes
// after its single 686-byte team.
TEST(CheckCommand, ReportsOneOfEachOddity) {
  const TempDir dir;
  const std::filesystem::path data = dir / "data";
  std::filesystem::create_directory(data);
  Bytes cut = ImageOf(PlainTeamFile(0, 2));
  cut.resize(cut.size() - 10);
  WriteBytes(data / "TEAM.000", cut);
  Bytes longer = ImageOf(PlainTeamFile(1, 1));
  longer.insert(longer.end(), {1, 2, 3, 4, 5});
  WriteBytes(data / "TEAM.001", longer);
  // Six bytes opening with "RNC" are reported as a packed file instead of being read as teams.
  WriteBytes(data / "TEAM.002", {'R', 'N', 'C', 2, 0, 0});
  TeamFile odd = PlainTeamFile(3, 2);
  TeamRecord& team = odd.teams[1];
  team.setTeamName("ODD ONE");
  team.setDivision(5);
  team.setKit(TeamRecord::Kit::Home, TeamRecord::KitField::Style, 4);
  team.setKit(TeamRecord::Kit::Away, TeamRecord::KitField::Socks, 10);
  // Copying slot 4's entry into slot 3 puts the same player index in the line-up twice, so it is
  // no longer a permutation of 0..15.
  team.setLineup(3, team.lineup(4));
  team.players[4].setNationality(153);
  team.players[6].setValueIndex(50);
  team.players[7].setSkill(Skill::PA, 100);
  team.players[8].setShirtNumber(120);
  team.players[9].bytes[PlayerRecord::Offset::playerName + 20] = 'X';  // after the name's zero
  team.head[TeamRecord::Offset::coachName + 23] = 'Y';
  WriteBytes(data / "TEAM.003", ImageOf(odd));
  // TEAM.004 takes general number 301, which PlainTeamFile(3, 2) already gives team 1 of TEAM.003
  // (3 x 100 + 1), so the finding appears once under each file, each naming the other.
  TeamFile twin = PlainTeamFile(4, 1);
  twin.teams[0].setTeamName("TWIN");
  twin.teams[0].setGeneralNumber(301);
  WriteBytes(data / "TEAM.004", ImageOf(twin));

  const ProgramRun run = RunDribble(dir.path(), {"check", "data"});
  // Any finding gives status 1; the total of 15 counts the shared general number twice, once for
  // each file that holds it.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(Lines(run.out), (TextLines{
                                "TEAM.000: 2 teams need 1370 bytes; the file has only 1360",
                                "TEAM.001: 1 team needs 686 bytes; the file has 5 more after the last team",
                                "TEAM.002: is packed (RNC); unpack it to read or edit it",
                                "TEAM.003 team 1 \"ODD ONE\": division 5 is above 4",
                                "TEAM.003 team 1 \"ODD ONE\": homeShirtStyle 4 is above 3",
                                "TEAM.003 team 1 \"ODD ONE\": awaySocksColor 10 is above 9",
                                "TEAM.003 team 1 \"ODD ONE\": coachName holds bytes after its first zero, which "
                                "the editor clears",
                                "TEAM.003 team 1 \"ODD ONE\": lineup is not a permutation of 0..15",
                                "TEAM.003 team 1 \"ODD ONE\" player 4 \"P1-4\": nationality 153 is above 152",
                                "TEAM.003 team 1 \"ODD ONE\" player 6 \"P1-6\": valueIndex 50 is above 49",
                                "TEAM.003 team 1 \"ODD ONE\" player 7 \"P1-7\": skills.PA 100 is above 15",
                                "TEAM.003 team 1 \"ODD ONE\" player 8 \"P1-8\": shirtNumber 120 has more than the 2 "
                                "digits the editor's box takes",
                                "TEAM.003 team 1 \"ODD ONE\" player 9 \"P1-9\": playerName holds bytes after its "
                                "first zero, which the editor clears",
                                "TEAM.003 team 1 \"ODD ONE\": generalNumber 301 is also used by TEAM.004 team 0",
                                "TEAM.004 team 0 \"TWIN\": generalNumber 301 is also used by TEAM.003 team 1",
                                "15 findings in 5 files.",
                            }));
}

// Files with nothing to report give status 0 and a single line holding only the number of files
// read.
TEST(CheckCommand, CleanFolderHasNoFindings) {
  const TempDir dir;
  WriteBytes(dir / "TEAM.008", ImageOf(PlainTeamFile(8, 3)));
  WriteBytes(dir / "TEAM.013", ImageOf(PlainTeamFile(13, 3)));
  const ProgramRun run = RunDribble(dir.path(), {"check", "."});
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(Lines(run.out), (TextLines{"No findings in 2 files."}));
}

// Fixture for diff. Folder a holds TEAM.008 (2 teams) and TEAM.013. Folder b holds an edited
// TEAM.008 and a team.074 that a lacks. Each kind of change therefore shows up once: a count, a
// text field, a player field, an added team and a file on one side only.
class DiffCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(dir_ / "a");
    std::filesystem::create_directory(dir_ / "b");
    const TeamFile england = PlainTeamFile(8, 2);
    WriteBytes(dir_ / "a" / "TEAM.008", ImageOf(england));
    WriteBytes(dir_ / "a" / "TEAM.013", ImageOf(PlainTeamFile(13, 1)));
    TeamFile changed = england;
    changed.teams[0].setTeamName("RENAMED");
    // ve_ keeps the original VE skill so the expected line can be built from it; (ve_ + 1) % 16
    // always differs and stays in 0..15, for example 15 becomes 0.
    ve_ = changed.teams[1].players[2].skill(Skill::VE);
    changed.teams[1].players[2].setSkill(Skill::VE, (ve_ + 1) % 16);
    // Appending a renamed copy of team 0 raises teamCount from 2 to 3 and shows up as a whole new
    // team under its new name.
    changed.teams.push_back(england.teams[0]);
    changed.teams.back().setTeamName("NEWCOMERS");
    WriteBytes(dir_ / "b" / "TEAM.008", ImageOf(changed));
    WriteBytes(dir_ / "b" / "team.074", ImageOf(PlainTeamFile(74, 1)));
  }
  TempDir dir_;
  int ve_ = 0;
};

// Two folders are compared file by file, then team by team and field by field. A file present on
// one side only is shown against "(none)". Any difference gives status 1.
TEST_F(DiffCommand, FoldersByFileTeamAndPlayerField) {
  const ProgramRun run = RunDribble(dir_.path(), {"diff", "a", "b"});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(Lines(run.out),
            (TextLines{"TEAM.008: teamCount: 2 -> 3",
                    "TEAM.008: teams[0].teamName: \"ROYAL NETHERBY A\" -> \"RENAMED\"",
                    "TEAM.008: teams[1].players[2].skills.VE: " + std::to_string(ve_) + " -> " +
                        std::to_string((ve_ + 1) % 16),
                    "TEAM.008: teams[2]: (none) -> \"NEWCOMERS\"", "TEAM.013: file of 686 bytes -> (none)",
                    "team.074: (none) -> file of 686 bytes"}));
}

// Two files are compared without a file-name prefix on each line; comparing a file or a folder
// with itself prints nothing and gives status 0.
TEST_F(DiffCommand, TwoFilesAndSameFiles) {
  ProgramRun run = RunDribble(dir_.path(), {"diff", "a/TEAM.008", "b/TEAM.008"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(Lines(run.out).at(0), "teamCount: 2 -> 3");

  run = RunDribble(dir_.path(), {"diff", "a/TEAM.008", "a/TEAM.008"});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.empty());

  run = RunDribble(dir_.path(), {"diff", "a", "a"});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.empty());
}

// Comparing a file with a folder is a usage error and gives status 2.
TEST_F(DiffCommand, AFileWithAFolderIsAUsageError) {
  const ProgramRun run = RunDribble(dir_.path(), {"diff", "a/TEAM.008", "b"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("compare a file with a file, or a folder with a folder"), std::string::npos);
}

}  // namespace
}  // namespace drib::testing
