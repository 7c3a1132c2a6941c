// Output that cannot be written is a failure of every command, reported with
// its reason; a reader that stops reading (head) ends the command quietly.
#include <gtest/gtest.h>

#include "CliFixtures.h"
#include "support/TempDir.h"

namespace drib::testing {
namespace {

class OutputFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(dir_ / "data");
    WriteBytes(dir_ / "data" / "TEAM.008", ImageOf(PlainTeamFile(8, 2)));
    WriteBytes(dir_ / "data" / "TEAM.013", ImageOf(PlainTeamFile(13, 1)));
    // Far more output than a pipe holds: a reader that stops early closes it
    // while the program still writes.
    WriteBytes(dir_ / "TEAM.001", ImageOf(PlainTeamFile(1, 255)));
    ASSERT_EQ(RunDribble(dir_.path(), {"export", "data/TEAM.008", "-o", "team.json"}).status, 0);
  }
  TempDir dir_;
};

TEST_F(OutputFailure, AFullDeviceFailsEveryCommandWithItsReason) {
  const char* const commandLines[] = {
      "list data",
      "list data/TEAM.008 --json",
      "find data P1 --json",
      "find data P1",
      "check data",
      "diff data/TEAM.008 data/TEAM.013",  // differences: 1 either way, still reported
      "export data/TEAM.008",
      "export data --format csv -o -",
      "import team.json -o -",
      "--help",
      "--version",
      "list --help",
  };
  for (const char* commandLine : commandLines) {
    const ProgramRun run = RunShell(dir_.path(), std::string("\"$D\" ") + commandLine + " > /dev/full");
    EXPECT_EQ(run.status, 1) << commandLine;
    EXPECT_EQ(run.err, "dribble: standard output: No space left on device\n") << commandLine;
  }
}

TEST_F(OutputFailure, WhatIsWrittenWholeStillSucceeds) {
  const ProgramRun run = RunShell(dir_.path(), "\"$D\" export TEAM.001 --format csv | wc -l");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Lines(run.out), std::vector<std::string>{"4081"});  // a header and 255 x 16 players
}

TEST_F(OutputFailure, AClosedPipeEndsQuietly) {
  const char* const commandLines[] = {
      "export TEAM.001 --format csv",
      "export TEAM.001",
      "find TEAM.001 P",
      "find TEAM.001 P --json",
  };
  for (const char* commandLine : commandLines) {
    // As a shell runs it: the write's signal ends the program without a word.
    ProgramRun run = RunShell(dir_.path(), std::string("\"$D\" ") + commandLine + " 2> err | head -n 1 > first");
    EXPECT_EQ(run.status, 0) << commandLine;
    EXPECT_EQ(ReadText(dir_ / "err"), "") << commandLine;
    EXPECT_EQ(Lines(ReadText(dir_ / "first")).size(), 1u) << commandLine;

    // Where the signal is ignored the write fails instead: still not a word,
    // and not a success either.
    run = RunShell(dir_.path(), std::string("trap '' PIPE; (\"$D\" ") + commandLine +
                                    " 2> err; echo $? > status) | head -n 1 > first");
    EXPECT_EQ(run.status, 0) << commandLine;
    EXPECT_EQ(ReadText(dir_ / "err"), "") << commandLine;
    EXPECT_EQ(ReadText(dir_ / "status"), "1\n") << commandLine;
  }
}

}  // namespace
}  // namespace drib::testing
