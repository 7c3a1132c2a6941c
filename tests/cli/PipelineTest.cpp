// dribble between other programs: standard input and output as "-", pipes,
// FIFOs, and nothing but the document on standard output.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "CliFixtures.h"
#include "core/exchange/Json.h"
#include "demo/DemoData.h"
#include "support/TempDir.h"

namespace drib::testing {
namespace {

// `command -v` exits 0 only when the shell finds the program, and any directory works for asking,
// so the temporary one is used.
bool Installed(const std::string& program) {
  return RunShell(std::filesystem::temp_directory_path(), "command -v " + program).status == 0;
}

class Pipeline : public ::testing::Test {
 protected:
  // A false result from WriteDemoFolder means success; each test then works on the demo files
  // under demo/.
  void SetUp() override { ASSERT_FALSE(demo::WriteDemoFolder(dir_ / "demo")); }
  Bytes Demo(const std::string& name) const { return ReadBytes(dir_ / "demo" / name); }
  TempDir dir_;
};

// Export writes to its standard output by default, and import reads the pipe through "-". The
// rebuilt file must match the demo file byte for byte, and standard error must stay empty.
TEST_F(Pipeline, ExportThroughAPipeIntoImportGivesEveryDemoFileBack) {
  for (const demo::DemoFileSpec& spec : demo::kDemoFolder) {
    const std::string name = spec.fileName;
    const ProgramRun run =
        RunShell(dir_.path(), "\"$D\" export demo/" + name + " | \"$D\" import - -o " + name + ".new");
    EXPECT_EQ(run.status, 0) << name << run.err;
    EXPECT_EQ(run.err, "") << name;
    EXPECT_EQ(ReadBytes(dir_ / (name + ".new")), Demo(name)) << name;
  }
}

TEST_F(Pipeline, ThroughJqAndBackEveryByteComesBack) {
  // Without jq the test is skipped rather than failed.
  if (!Installed("jq")) GTEST_SKIP() << "jq is not installed (scripts/install-deps.sh installs it)";
  for (const demo::DemoFileSpec& spec : demo::kDemoFolder) {
    const std::string name = spec.fileName;
    // jq reformats the document's whitespace and layout, and import must still rebuild the exact
    // bytes.
    const ProgramRun run = RunShell(
        dir_.path(), "\"$D\" export demo/" + name + " | jq . | \"$D\" import - -o " + name + ".new");
    EXPECT_EQ(run.status, 0) << name << run.err;
    EXPECT_EQ(ReadBytes(dir_ / (name + ".new")), Demo(name)) << name;
  }
  // An edit made by jq reaches the team file, and nothing else changes.
  const ProgramRun run = RunShell(dir_.path(), "\"$D\" export demo/TEAM.008 -o - | jq '.teams[1].coachName = \"JQ\"'"
                                               " | \"$D\" import - -o - > TEAM.008.new");
  ASSERT_EQ(run.status, 0) << run.err;
  // Status 1 and a single line show that the jq edit is the only change. Only the start and end of
  // the line are checked, because the old name in the middle is whatever the demo file holds.
  const ProgramRun diff = RunDribble(dir_.path(), {"diff", "demo/TEAM.008", "TEAM.008.new"});
  EXPECT_EQ(diff.status, 1);
  ASSERT_EQ(Lines(diff.out).size(), 1u) << diff.out;
  EXPECT_TRUE(Lines(diff.out)[0].starts_with("teams[1].coachName: ")) << diff.out;
  EXPECT_TRUE(Lines(diff.out)[0].ends_with(" -> \"JQ\"")) << diff.out;
}

TEST_F(Pipeline, StandardOutputHoldsTheDocumentAndNothingElse) {
  const ProgramRun toFile = RunDribble(dir_.path(), {"export", "demo/TEAM.013", "-o", "TEAM.013.json"});
  ASSERT_EQ(toFile.status, 0);
  for (const std::vector<std::string>& args : {std::vector<std::string>{"export", "demo/TEAM.013", "-o", "-"},
                                               std::vector<std::string>{"export", "demo/TEAM.013"}}) {
    // Standard error is a terminal here, and even so a single-file export writes nothing to it,
    // with or without "-o -".
    const ProgramRun run = RunDribbleWithTerminalErrors(dir_.path(), args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, ReadText(dir_ / "TEAM.013.json"));
    EXPECT_EQ(run.err, "");
    // "-" always means standard output and never a file of that name.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "-")) << "no file named -";
  }
  // A team file to standard output, byte for byte.
  const ProgramRun run = RunDribble(dir_.path(), {"import", "TEAM.013.json", "-o", "-"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The binary team file is written raw, so the captured text compared as bytes must equal the
  // demo file.
  EXPECT_EQ(Bytes(run.out.begin(), run.out.end()), Demo("TEAM.013"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "-"));
}

// Every reading command takes "-", or /dev/stdin, for a team file on standard input; only the
// first output line is compared.
TEST_F(Pipeline, StandardInputFeedsEveryReadingCommand) {
  const struct {
    std::string commandLine;
    std::string firstLine;
  } cases[] = {
      {"\"$D\" list - < demo/TEAM.008", "  0  #800   PREMIER       ROYAL NETHERBY A"},
      {"\"$D\" check - < demo/TEAM.008", "No findings in 1 file."},
      {"\"$D\" export - --format csv < demo/TEAM.008 | head -n 1 | cut -c1-23", "\xEF\xBB\xBF" "file,country,team,te"},
      {"\"$D\" diff - demo/TEAM.008 < demo/TEAM.008 && echo same", "same"},
      {"cat demo/TEAM.008 | \"$D\" find - NETHERBY", "- team 0 \"ROYAL NETHERBY A\""},
      {"cat demo/TEAM.008 | \"$D\" list /dev/stdin", "  0  #800   PREMIER       ROYAL NETHERBY A"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunShell(dir_.path(), c.commandLine);
    EXPECT_EQ(run.status, 0) << c.commandLine << "\n" << run.err;
    ASSERT_FALSE(Lines(run.out).empty()) << c.commandLine;
    EXPECT_EQ(Lines(run.out)[0], c.firstLine) << c.commandLine;
  }
}

TEST_F(Pipeline, AFifoIsReadAsAStream) {
  ASSERT_EQ(mkfifo((dir_ / "document").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((dir_ / "team").c_str(), 0600), 0);
  // Each FIFO is written by a background process while dribble reads it. Import's status is kept
  // in a and returned at the end, so head closing list's output early cannot decide the result.
  const ProgramRun run = RunShell(dir_.path(),
                                  "\"$D\" export demo/TEAM.074 -o - > document & "
                                  "\"$D\" import document -o TEAM.074.new; a=$?; wait; "
                                  "cat demo/TEAM.074 > team & \"$D\" list team | head -n 1; wait; exit $a");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir_ / "TEAM.074.new"), Demo("TEAM.074"));
  ASSERT_FALSE(Lines(run.out).empty());
  EXPECT_TRUE(Lines(run.out)[0].starts_with("  0  #")) << run.out;
}

TEST_F(Pipeline, StandardInputOverTheSizeLimitIsRefused) {
  // 70000000 zero bytes are more than standard input may hold, so import stops with that message
  // and never creates the output file.
  const ProgramRun run = RunShell(dir_.path(), "head -c 70000000 /dev/zero | \"$D\" import - -o TEAM.100");
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.starts_with("dribble: standard input: It is too big")) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "TEAM.100"));
}

}  // namespace
}  // namespace drib::testing
