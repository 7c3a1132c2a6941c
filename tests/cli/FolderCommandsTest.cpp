// find, check and diff on small data folders.
#include <gtest/gtest.h>

#include "CliFixtures.h"
#include "core/teamdata/PositionFace.h"
#include "support/TempDir.h"

namespace drib::testing {
namespace {

// Fixture folder with four files. TEAM.008 has an accented player and team name. Lower-case
// team.013 holds a player named in small letters. TEAM.046 is packed. TEAM.008.bak does not match
// the team-file name pattern, so its extra MULLER must never appear in results.
class FindCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    TeamFile england = PlainTeamFile(8, 2);
    england.teams[0].players[3].setPlayerName("ALAN M\xDCLLER");  // Ü in the code page
    england.teams[0].players[3].setNationality(13);                // GER
    // In the hit lines, position 7 shows as A and position 6 as M.
    england.teams[0].players[3].setPositionFace(EncodePositionFace(7, 0));
    england.teams[1].setTeamName("M\xDCLLERSDORF");
    TeamFile france = PlainTeamFile(13, 2);
    france.teams[1].players[9].setPlayerName("Jo Muller");  // lower case as stored
    france.teams[1].players[9].setNationality(12);           // FRA
    france.teams[1].players[9].setPositionFace(EncodePositionFace(6, 1));
    std::filesystem::create_directory(dir_ / "data");
    WriteBytes(dir_ / "data" / "TEAM.008", ImageOf(england));
    WriteBytes(dir_ / "data" / "team.013", ImageOf(france));
    WriteBytes(dir_ / "data" / "TEAM.046", {'R', 'N', 'C', 1, 0});
    england.teams[0].players[0].setPlayerName("MULLER IN A COPY");
    WriteBytes(dir_ / "data" / "TEAM.008.bak", ImageOf(england));  // not a team file name
  }
  TempDir dir_;
};

TEST_F(FindCommand, FindsPlayersAndTeamsInAnyCaseAndListsPackedFiles) {
  // The search text arrives as UTF-8 while names are stored as single code-page bytes. Hits are
  // printed back in UTF-8, so the stored Ü appears as its two UTF-8 bytes.
  ProgramRun run = RunDribble(dir_.path(), {"find", "data", "m\xC3\xBCller"});  // typed as "müller"
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Lines(run.out), (std::vector<std::string>{
                                "TEAM.008 (ENGLAND) team 0 \"ROYAL NETHERBY A\" player 3 \"ALAN M\xC3\x9CLLER\" GER A",
                                "TEAM.008 (ENGLAND) team 1 \"M\xC3\x9CLLERSDORF\"",
                                "team.013 (FRANCE) team 1 \"OAKRIDGE F.C.\" player 9 \"Jo Muller\" FRA M",
                                "TEAM.046 (BRAZIL) packed, not searched"}));

  // U finds Ü as it finds U; a name stored in small letters is found by capitals.
  run = RunDribble(dir_.path(), {"find", "data", "MULLER"});
  // Four lines: the three hits plus the packed file's line, which is printed whatever the search
  // text is.
  ASSERT_EQ(Lines(run.out).size(), 4u) << run.out;
  EXPECT_TRUE(Lines(run.out)[0].ends_with("player 3 \"ALAN M\xC3\x9CLLER\" GER A")) << run.out;
  EXPECT_EQ(Lines(run.out)[1], "TEAM.008 (ENGLAND) team 1 \"M\xC3\x9CLLERSDORF\"");
  EXPECT_TRUE(Lines(run.out)[2].starts_with("team.013 (FRANCE) team 1 \"")) << run.out;
  EXPECT_TRUE(Lines(run.out)[2].ends_with("player 9 \"Jo Muller\" FRA M")) << run.out;
}

// Each text must give exactly one hit. Letters are matched by their plain form whatever mark
// either side carries, and case is ignored, so "celik" finds the stored Ç and "prèvost" finds É.
TEST_F(FindCommand, FindsAccentedNamesByTheirPlainLetters) {
  TeamFile file = PlainTeamFile(8, 1);
  file.teams[0].players[2].setPlayerName("RAUL S\xD8RENSEN");  // Ø
  file.teams[0].players[7].setPlayerName("REN\xC9 PR\xC9VOST");  // É
  file.teams[0].setTeamName("\xC7" "ELIK SPOR");                  // Ç
  WriteBytes(dir_ / "TEAM.008", ImageOf(file));
  const struct {
    std::string text;
    std::string hit;
  } cases[] = {
      {"sor", "player 2 \"RAUL S\xC3\x98RENSEN\""},
      {"SOREN", "player 2 \"RAUL S\xC3\x98RENSEN\""},
      {"rene", "player 7 \"REN\xC3\x89 PR\xC3\x89VOST\""},
      {"pr\xC3\xA8vost", "player 7 \"REN\xC3\x89 PR\xC3\x89VOST\""},  // è finds É
      {"celik", "team 0 \"\xC3\x87" "ELIK SPOR\""},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunDribble(dir_.path(), {"find", "TEAM.008", c.text});
    EXPECT_EQ(run.status, 0) << c.text;
    ASSERT_EQ(Lines(run.out).size(), 1u) << c.text << "\n" << run.out;
    EXPECT_NE(Lines(run.out)[0].find(c.hit), std::string::npos) << run.out;
  }
}

TEST_F(FindCommand, SearchesTeamFilesAndFoldersTogether) {
  // Naming the two files directly leaves out the packed TEAM.046, and --pos M then keeps only Jo
  // Muller, so exactly one line comes back.
  const ProgramRun run = RunDribble(dir_.path(), {"find", "data/TEAM.008", "data/team.013", "muller", "--pos", "M"});
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(Lines(run.out).size(), 1u) << run.out;
  EXPECT_TRUE(Lines(run.out)[0].ends_with("player 9 \"Jo Muller\" FRA M")) << run.out;
}

// Each row gives the expected status and hit count; status 1 means nothing was found. An empty
// search text with --nat ger matches every name, so only the nationality filter narrows the
// result. Filter codes are accepted in either case.
TEST_F(FindCommand, FiltersByNationalityAndPosition) {
  const struct {
    std::vector<std::string> args;
    int status;
    std::size_t hits;
  } cases[] = {
      {{"find", "data", "", "--nat", "ger"}, 0, 1},
      {{"find", "data", "ull", "--nat", "FRA", "--pos", "m"}, 0, 1},
      {{"find", "data", "ull", "--nat", "FRA", "--pos", "A"}, 1, 0},
      {{"find", "data", "nobody"}, 1, 0},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunDribble(dir_.path(), c.args);
    EXPECT_EQ(run.status, c.status) << c.args[2];
    // Hits plus one, because every run over data also prints the line for the packed TEAM.046.
    EXPECT_EQ(Lines(run.out).size(), c.hits + 1) << run.out;  // and the packed file's line
  }
}

// An unknown nationality code or position name is a usage error: status 2, no standard output, and
// a message on standard error.
TEST_F(FindCommand, UnknownFilterIsAUsageError) {
  for (const auto& args : std::vector<std::vector<std::string>>{{"find", "data", "x", "--nat", "XX"},
                                                                 {"find", "data", "x", "--pos", "GK"}}) {
    const ProgramRun run = RunDribble(dir_.path(), args);
    // Both argument lists hold 5 entries, so 3 % 5 is 3 and the failure message names the option
    // under test.
    EXPECT_EQ(run.status, 2) << args[3 % args.size()];
    EXPECT_TRUE(run.out.empty());
    EXPECT_FALSE(run.err.empty());
  }
}

}  // namespace
}  // namespace drib::testing
