// Help for every command, exit codes for wrong usage, errors that name the file.
#include <gtest/gtest.h>

#include "CliFixtures.h"
#include "support/TempDir.h"

namespace drib::testing {
namespace {

// Each command's --help exits with 0 and prints a usage line naming it. The top-level --help must
// mention all six commands.
TEST(Usage, EveryCommandHasHelp) {
  const TempDir dir;
  for (const char* command : {"list", "export", "import", "find", "check", "diff"}) {
    const ProgramRun run = RunDribble(dir.path(), {command, "--help"});
    EXPECT_EQ(run.status, 0) << command;
    EXPECT_NE(run.out.find(std::string("Usage: dribble ") + command), std::string::npos) << run.out;
  }
  const ProgramRun run = RunDribble(dir.path(), {"--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* command : {"list", "export", "import", "find", "check", "diff"})
    EXPECT_NE(run.out.find(command), std::string::npos) << command;
}

// Every case must exit with 2, print something on standard error and nothing on standard output.
// The last two cases would otherwise write files; the final check shows TEAM.008 kept its bytes.
TEST(Usage, WrongUsageExitsWithTwo) {
  const TempDir dir;
  WriteBytes(dir / "TEAM.008", ImageOf(PlainTeamFile(8, 1)));
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"rename", "TEAM.008"},
      {"list"},
      {"export", "TEAM.008", "--format", "xml"},
      {"export", "TEAM.008", "--codepage", "NO-SUCH-PAGE"},
      {"import", "x.json"},
      {"diff", "TEAM.008"},
      {"export", ".", "--format", "json"},  // a folder's JSON goes to a folder named with -o
      {"export", "TEAM.008", "-o", "./TEAM.008"},  // would overwrite the team file with its own export
  };
  for (const auto& args : cases) {
    const ProgramRun run = RunDribble(dir.path(), args);
    EXPECT_EQ(run.status, 2) << (args.empty() ? "" : args[0]);
    EXPECT_FALSE(run.err.empty());
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
  EXPECT_EQ(ReadBytes(dir / "TEAM.008"), ImageOf(PlainTeamFile(8, 1)));
}

// Only the first line of the error is compared. A close misspelling gets a suggestion, while
// "rename", far from every command, gets none.
TEST(Usage, AnUnknownCommandIsNamedWithTheNearestOne) {
  const TempDir dir;
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"lsit", "."}, "dribble: unknown command 'lsit'; did you mean 'list'? See dribble --help"},
      {{"exprot"}, "dribble: unknown command 'exprot'; did you mean 'export'? See dribble --help"},
      {{"rename", "TEAM.008"}, "dribble: unknown command 'rename'; see dribble --help"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunDribble(dir.path(), c.args);
    EXPECT_EQ(run.status, 2) << c.args[0];
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message);
    EXPECT_TRUE(run.out.empty());
  }
}

// A path that does not exist is wrong usage (2), while a packed team file is a data error (1).
// Export adds an "unpack it first" hint that list leaves out, and each message must start the
// error output.
TEST(Usage, FileErrorsNameTheFileAndTheReason) {
  const TempDir dir;
  // A file starting with "RNC" is reported as packed.
  WriteBytes(dir / "TEAM.046", {'R', 'N', 'C', 1, 0, 0});
  const struct {
    std::vector<std::string> args;
    int status;  // a path that names nothing is wrong usage
    std::string message;
  } cases[] = {
      {{"list", "TEAM.999"}, 2, "dribble: TEAM.999: No such file or directory"},
      {{"export", "TEAM.999"}, 2, "dribble: TEAM.999: No such file or directory"},
      {{"export", "TEAM.046"}, 1, "dribble: TEAM.046: packed (RNC); unpack it first"},
      {{"list", "TEAM.046"}, 1, "dribble: TEAM.046: packed (RNC)"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunDribble(dir.path(), c.args);
    EXPECT_EQ(run.status, c.status) << c.message;
    EXPECT_TRUE(run.err.starts_with(c.message)) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
}

// Listing a file prints one line per team with its index, number, league and name; the stored É
// appears in UTF-8 as \xC3\x89. Listing a folder prints each file's name, its country ("-" when
// none) and its team count, with the singular "team" for one.
TEST(Usage, ListShowsTeamsOfAFileAndFilesOfAFolder) {
  const TempDir dir;
  TeamFile file = PlainTeamFile(8, 2);
  file.teams[1].setTeamName("B\xC9TON FC");  // É
  WriteBytes(dir / "TEAM.008", ImageOf(file));
  WriteBytes(dir / "TEAM.009", ImageOf(PlainTeamFile(9, 1)));
  ProgramRun run = RunDribble(dir.path(), {"list", "TEAM.008"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"  0  #800   PREMIER       ROYAL NETHERBY A",
                                                      "  1  #801   FIRST         B\xC3\x89TON FC"}));
  run = RunDribble(dir.path(), {"list", "."});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"TEAM.008  ENGLAND         2 teams",
                                                      "TEAM.009  -               1 team"}));
}

// Expects 17 lines: the header with a byte order mark, then one row per player. Lines keep a
// trailing "\r" because the CSV ends rows with CRLF. A name holding a comma and quotes is quoted,
// with its quotes doubled.
TEST(Usage, CsvHasARowPerPlayerWithPriceAndStars) {
  const TempDir dir;
  TeamFile file = PlainTeamFile(8, 1);
  file.teams[0].players[0].setValueIndex(49);  // rows 0 and 1 keep their stored price
  file.teams[0].players[1].setPlayerName("O'NEIL, \"JR\"");
  for (Skill skill : kAllSkills) file.teams[0].players[2].setSkill(skill, 0);
  // Zeroing every skill and then setting PA to 7 gives row 2 a price of "85K" and 1.5 stars, as
  // lines[3] checks.
  file.teams[0].players[2].setSkill(Skill::PA, 7);  // rows 2..15 show the value of their skills: 7 = "85K"
  WriteBytes(dir / "TEAM.008", ImageOf(file));
  const ProgramRun run = RunDribble(dir.path(), {"export", "TEAM.008", "--format", "csv"});
  EXPECT_EQ(run.status, 0);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_TRUE(lines[0].starts_with("\xEF\xBB\xBF" "file,country,team,teamName,row,nationality,")) << lines[0];
  EXPECT_TRUE(lines[1].ends_with(",15M+,5\r")) << lines[1];
  EXPECT_NE(lines[2].find(",\"O'NEIL, \"\"JR\"\"\","), std::string::npos) << lines[2];
  EXPECT_TRUE(lines[3].ends_with(",85K,1.5\r")) << lines[3];
}

}  // namespace
}  // namespace drib::testing
