// What dribble writes never takes the place of a file of another kind, nor
// of what it reads, unless the user says so with --force.
#include <gtest/gtest.h>

#include "CliFixtures.h"
#include "support/TempDir.h"

namespace drib::testing {
namespace {

// dir_ is declared before team008_ and team074_, so all three are built before SetUp runs and
// SetUp can write both images. team.json is TEAM.008 exported, and notes.txt is a file of neither
// kind.
class Replacement : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_ / "data");
    WriteBytes(dir_ / "data" / "TEAM.008", team008_);
    WriteBytes(dir_ / "data" / "TEAM.074", team074_);
    ASSERT_EQ(RunDribble(dir_.path(), {"export", "data/TEAM.008", "-o", "team.json"}).status, 0);
    WriteText(dir_ / "notes.txt", "a note");
  }
  TempDir dir_;
  const Bytes team008_ = ImageOf(PlainTeamFile(8, 2));
  const Bytes team074_ = ImageOf(PlainTeamFile(74, 1));
};

// Every case ends with usage status 2, prints nothing on standard output and leaves each fixture
// file as it was. The --force cases show that force never lets an input be its own output, and
// "./team.json" shows a different spelling of the same path is still caught.
TEST_F(Replacement, RefusedWithoutForceAndNothingChanges) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"export", "data", "--format", "csv", "-o", "data/TEAM.074"}, "data/TEAM.074: is what is being exported"},
      {{"export", "data/TEAM.008", "data/TEAM.074", "--format", "csv", "-o", "data/TEAM.074"},
       "data/TEAM.074: is what is being exported"},
      {{"export", "data/TEAM.008", "-o", "data/TEAM.074"}, "data/TEAM.074: is a team file"},
      {{"export", "data", "--format", "csv", "-o", "data/TEAM.074", "--force"},
       "data/TEAM.074: is what is being exported"},  // a file read is never its own output
      {{"import", "team.json", "-o", "team.json"}, "team.json: is what is being imported"},
      {{"import", "team.json", "-o", "./team.json", "--force"}, "./team.json: is what is being imported"},
      {{"import", "team.json", "-o", "notes.txt"}, "notes.txt: is a file other than a team file"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunDribble(dir_.path(), c.args);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_TRUE(run.err.starts_with("dribble: " + c.message)) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadBytes(dir_ / "data" / "TEAM.074"), team074_) << c.message;
    EXPECT_EQ(ReadText(dir_ / "notes.txt"), "a note") << c.message;
    EXPECT_TRUE(ReadText(dir_ / "team.json").starts_with("{")) << c.message;
  }
}

TEST_F(Replacement, ForceReplacesAFileOfTheOtherKind) {
  WriteBytes(dir_ / "TEAM.009", team074_);
  ProgramRun run = RunDribble(dir_.path(), {"export", "data/TEAM.008", "--format", "csv", "-o", "TEAM.009", "--force"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(ReadText(dir_ / "TEAM.009").starts_with("\xEF\xBB\xBF" "file,country,")) << "replaced by the table";

  run = RunDribble(dir_.path(), {"import", "team.json", "-o", "notes.txt", "--force"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir_ / "notes.txt"), team008_);
}

// Replacing a file of the same kind, or writing a new one, needs no --force, and that includes a
// CSV replacing the CSV written just before.
TEST_F(Replacement, ATeamFileReplacesATeamFileAndNewFilesAreWritten) {
  ProgramRun run = RunDribble(dir_.path(), {"import", "team.json", "-o", "data/TEAM.074"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir_ / "data" / "TEAM.074"), team008_);
  run = RunDribble(dir_.path(), {"import", "team.json", "-o", "TEAM.008.new"});
  EXPECT_EQ(run.status, 0) << run.err;
  run = RunDribble(dir_.path(), {"export", "data", "--format", "csv", "-o", "players.csv"});
  EXPECT_EQ(run.status, 0) << run.err;
  run = RunDribble(dir_.path(), {"export", "data", "--format", "csv", "-o", "players.csv"});
  EXPECT_EQ(run.status, 0) << "a document replaces a document: " << run.err;
}

// The link is followed, and the kind of its target decides, so writing through it is refused and
// the target stays unchanged.
TEST_F(Replacement, ALinkToATeamFileIsATeamFile) {
  std::filesystem::create_symlink("data/TEAM.074", dir_ / "latest");
  const ProgramRun run = RunDribble(dir_.path(), {"export", "data/TEAM.008", "-o", "latest"});
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.err.starts_with("dribble: latest: is a team file")) << run.err;
  EXPECT_EQ(ReadBytes(dir_ / "data" / "TEAM.074"), team074_);
}

// An input is known by its identity, not its name: reached through a link or
// as standard input (or standard output opened on it), it is still refused,
// also with --force, and nothing at all is written.
TEST_F(Replacement, AnInputReachedByAnotherWayIsNeverItsOwnOutput) {
  std::filesystem::create_directory(dir_ / "out");
  // The folder export would write TEAM.008's document to out/TEAM.008.json, which is TEAM.008
  // itself through this link.
  std::filesystem::create_symlink("../data/TEAM.008", dir_ / "out" / "TEAM.008.json");
  const struct {
    std::string commandLine;
    std::string message;
  } cases[] = {
      {"\"$D\" export data -o out --force",
       "dribble: out/TEAM.008.json: is what is being exported (data/TEAM.008)"},
      {"\"$D\" export data/TEAM.074 data/TEAM.008 -o out --force",
       "dribble: out/TEAM.008.json: is what is being exported (data/TEAM.008)"},
      {"\"$D\" import - -o team.json --force < team.json",
       "dribble: team.json: is what is being imported (standard input)"},
      {"\"$D\" export - -o data/TEAM.008 --force < data/TEAM.008",
       "dribble: data/TEAM.008: is what is being exported (standard input)"},
      {"\"$D\" export - --format csv -o data/TEAM.074 --force < data/TEAM.074",
       "dribble: data/TEAM.074: is what is being exported (standard input)"},
      {"\"$D\" export data/TEAM.008 -o - 1<> data/TEAM.008",
       "dribble: standard output: is what is being exported (data/TEAM.008)"},
      {"\"$D\" import team.json -o - 1<> team.json", "dribble: standard output: is what is being imported (team.json)"},
  };
  const std::string document = ReadText(dir_ / "team.json");
  for (const auto& c : cases) {
    const ProgramRun run = RunShell(dir_.path(), c.commandLine);
    EXPECT_EQ(run.status, 2) << c.commandLine;
    EXPECT_TRUE(run.err.starts_with(c.message)) << c.commandLine << "\n" << run.err;
    EXPECT_EQ(ReadBytes(dir_ / "data" / "TEAM.008"), team008_) << c.commandLine;
    EXPECT_EQ(ReadBytes(dir_ / "data" / "TEAM.074"), team074_) << c.commandLine;
    EXPECT_EQ(ReadText(dir_ / "team.json"), document) << c.commandLine;
    // TEAM.074 is listed first and is not refused itself, yet its document is missing, so the
    // check finished before any writing began.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "out" / "TEAM.074.json")) << c.commandLine;
  }
}

// A folder export checks every target before it writes the first: one that
// is refused is wrong usage, and no other file is written either.
TEST_F(Replacement, AFolderExportWithARefusedTargetWritesNothing) {
  std::filesystem::create_directory(dir_ / "out");
  WriteBytes(dir_ / "TEAM.009", team074_);
  // Only this link's target is a team file; TEAM.008.json would be a new file. Its absence
  // afterwards shows nothing was written once one target was refused.
  std::filesystem::create_symlink("../TEAM.009", dir_ / "out" / "TEAM.074.json");  // a team file that is no input
  const ProgramRun run = RunDribble(dir_.path(), {"export", "data", "-o", "out"});
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.err.starts_with("dribble: out/TEAM.074.json: is a team file")) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "out" / "TEAM.008.json"));
  EXPECT_EQ(ReadBytes(dir_ / "TEAM.009"), team074_);

  // Standard input that is no file (a pipe) is no file to protect.
  const ProgramRun piped = RunShell(dir_.path(), "cat team.json | \"$D\" import - -o TEAM.008.new");
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(ReadBytes(dir_ / "TEAM.008.new"), team008_);
}

}  // namespace
}  // namespace drib::testing
