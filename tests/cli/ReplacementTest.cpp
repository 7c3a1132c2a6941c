// What dribble writes never takes the place of a file of another kind, nor
// of what it reads, unless the user says so with --force.
#include <gtest/gtest.h>

#include "CliFixtures.h"
#include "support/TempDir.h"

namespace drib::testing {
namespace {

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

TEST_F(Replacement, ALinkToATeamFileIsATeamFile) {
  std::filesystem::create_symlink("data/TEAM.074", dir_ / "latest");
  const ProgramRun run = RunDribble(dir_.path(), {"export", "data/TEAM.008", "-o", "latest"});
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.err.starts_with("dribble: latest: is a team file")) << run.err;
  EXPECT_EQ(ReadBytes(dir_ / "data" / "TEAM.074"), team074_);
}

}  // namespace
}  // namespace drib::testing
