// A shell glob names every file of a folder: only team files (TEAM.nnn) are
// read from it, every other file is named, skipped and counted as a failure,
// unless --any-name says to read it.
#include <gtest/gtest.h>

#include "CliFixtures.h"
#include "support/TempDir.h"

namespace drib::testing {
namespace {

class Globs : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(dir_ / "data");
    WriteBytes(dir_ / "data" / "TEAM.008", ImageOf(PlainTeamFile(8, 2)));
    WriteBytes(dir_ / "data" / "team.013", ImageOf(PlainTeamFile(13, 1)));
    // The game's own files beside them, which a team file's rules misread.
    Bytes teamsDat(5000);
    for (std::size_t i = 0; i < teamsDat.size(); ++i) teamsDat[i] = static_cast<std::uint8_t>(i * 7 + 3);
    WriteBytes(dir_ / "data" / "TEAMS.DAT", teamsDat);
    WriteText(dir_ / "data" / "README.TXT", std::string(3000, 'x'));
  }
  TempDir dir_;
};

const std::string kSkipped =
    "dribble: data/README.TXT: not a team file; skipped\ndribble: data/TEAMS.DAT: not a team file; skipped\n";

TEST_F(Globs, EveryReadingCommandSkipsWhatIsNoTeamFile) {
  const struct {
    std::string commandLine;
    std::string firstLine;
  } cases[] = {
      {"\"$D\" check data/*", "No findings in 2 files."},
      {"\"$D\" list data/*", "data/TEAM.008:"},  // the heading of each path listed, as ls has it
      {"\"$D\" find data/* P1-1 --json", "{\"file\":\"data/TEAM.008\",\"country\":\"ENGLAND\",\"path\":\"teams[1]"},
      {"\"$D\" export data/* --format csv -o - | tail -n +2 | cut -d, -f1 | uniq -c | tr -s ' '",
       " 32 TEAM.008"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunShell(dir_.path(), c.commandLine + "; echo status $?");
    EXPECT_EQ(run.err, kSkipped) << c.commandLine;
    ASSERT_FALSE(Lines(run.out).empty()) << c.commandLine;
    EXPECT_TRUE(Lines(run.out)[0].starts_with(c.firstLine)) << c.commandLine << "\n" << run.out;
    if (c.commandLine.find('|') == std::string::npos) {
      EXPECT_EQ(Lines(run.out).back(), "status 1") << c.commandLine;
    }
  }
  // A JSON export of the glob writes a document for each team file only.
  const ProgramRun run = RunDribble(dir_.path(), {"export", "data/README.TXT", "data/TEAM.008", "-o", "out"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "dribble: data/README.TXT: not a team file; skipped\n");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "out" / "TEAM.008.json"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "out" / "README.TXT.json"));
}

TEST_F(Globs, AnyNameReadsWhatIsNamedAndLinksAndStreamsGoByWhatTheyAre) {
  ProgramRun run = RunDribble(dir_.path(), {"list", "--any-name", "data/README.TXT"});
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Lines(run.out).size(), 120u) << "bytes of text taken for 120 teams, as asked";

  // A link is known by the name of the file it leads to.
  std::filesystem::create_symlink("data/TEAM.008", dir_ / "latest");
  std::filesystem::create_symlink("data/README.TXT", dir_ / "TEAM.099");
  run = RunDribble(dir_.path(), {"check", "latest"});
  EXPECT_EQ(run.status, 0) << run.err;
  run = RunDribble(dir_.path(), {"check", "TEAM.099"});
  EXPECT_EQ(run.err, "") << "named as a team file";

  // Standard input and pipes have no name to go by.
  run = RunShell(dir_.path(), "\"$D\" check - < data/TEAM.008 && cat data/TEAM.008 | \"$D\" check /dev/stdin");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");

  // Two files compared are named one by one, whatever their names.
  std::filesystem::copy_file(dir_ / "data" / "TEAM.008", dir_ / "TEAM.008.new");
  run = RunDribble(dir_.path(), {"diff", "data/TEAM.008", "TEAM.008.new"});
  EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace
}  // namespace drib::testing
