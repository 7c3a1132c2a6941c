// Command lines as a shell user types them, with their exit codes and the
// first lines of what they print.
#include <gtest/gtest.h>

#include "CliFixtures.h"
#include "support/TempDir.h"

namespace drib::testing {
namespace {

// One row of the table: the shell command line, the exit status it must give, and the expected
// starts of the first lines of standard output and standard error.
struct CommandLineCase {
  std::string commandLine;  // "$D" is the dribble program, "$P" the packer
  int status;
  std::string out;  // the start of the first line of standard output, "" for none
  std::string err;  // the start of the first line of standard error, "" for none
};

// Text with no lines yields "", so a missing first line compares like a blank one.
std::string FirstLine(const std::string& text) {
  const std::vector<std::string> lines = Lines(text);
  return lines.empty() ? "" : lines[0];
}

// Each case runs through a shell, so globs, pipes and redirections act as typed. In this table,
// status 2 marks a usage or path error, and status 1 appears only for a find with no hit.
TEST(CommandLines, ExitCodesAndFirstLines) {
  const TempDir dir;
  std::filesystem::create_directories(dir / "data");
  std::filesystem::create_directories(dir / "empty");
  WriteBytes(dir / "data" / "TEAM.008", ImageOf(PlainTeamFile(8, 2)));
  WriteBytes(dir / "data" / "TEAM.013", ImageOf(PlainTeamFile(13, 1)));
  WriteBytes(dir / "data" / "TEAM.080", ImageOf(PlainTeamFile(80, 3)));
  WriteText(dir / "empty" / "notes.txt", "no team file here");
  // Adjacent string literals join at compile time, so this reads "dribble " followed by the
  // build's version.
  const std::string version = "dribble " DRIB_VERSION;

  // "list data empty" lists data before it fails on empty, so that run has both output and an
  // error and still exits with status 2.
  const CommandLineCase cases[] = {
      {"\"$D\" --version", 0, version, ""},
      {"\"$D\" --help", 0, "Reads, exports, imports, searches, checks and compares the team files of the game's "
                           "data folder.", ""},
      {"\"$D\" list --help", 0, "The teams of team files, or the team files of data folders", ""},
      {"\"$D\" list data/TEAM.0*", 0, "data/TEAM.008:", ""},
      {"\"$D\" list data/TEAM.0* | grep -c '#'", 0, "6", ""},
      {"\"$D\" list data data/TEAM.013", 0, "data:", ""},
      {"\"$D\" list data/TEAM.013", 0, "  0  #1300  PREMIER       ROYAL NETHERBY A", ""},
      {"\"$D\" check data/TEAM.008 data/TEAM.013", 0, "No findings in 2 files.", ""},
      {"\"$D\" find data/TEAM.0* P1-1", 0, "TEAM.008 (ENGLAND) team 1 \"JARLSEY ROVERS\" player 1 \"P1-1\" ", ""},
      {"\"$D\" find data/TEAM.008 nobody", 1, "", ""},
      {"\"$D\" export data/TEAM.008 data/TEAM.013 --format csv | wc -l", 0, "49", ""},
      {"\"$D\" list --frob", 2, "", "dribble: unknown option --frob of list; see dribble list --help"},
      {"\"$D\" list data --frob", 2, "", "dribble: unknown option --frob of list"},
      {"\"$D\" --frob", 2, "", "dribble: unknown option --frob; see dribble --help"},
      {"\"$D\" list", 2, "", "dribble: PATH is required"},
      {"\"$D\" import x.json", 2, "", "dribble: --output is required"},
      {"\"$D\" find data", 2, "", "dribble: TEXT is required"},
      {"\"$D\" export data/TEAM.008 -o", 2, "", "dribble: --output: 1 required OUT missing"},
      {"\"$D\" list datta", 2, "", "dribble: datta: No such file or directory"},
      {"\"$D\" check datta", 2, "", "dribble: datta: No such file or directory"},
      {"\"$D\" list empty", 2, "", "dribble: empty: holds no team file"},
      {"\"$D\" check empty", 2, "", "dribble: empty: holds no team file"},
      {"\"$D\" find empty x", 2, "", "dribble: empty: holds no team file"},
      {"\"$D\" export empty -o out", 2, "", "dribble: empty: holds no team file"},
      {"\"$D\" diff empty data", 2, "", "dribble: empty: holds no team file"},
      {"\"$D\" list data empty", 2, "data:", "dribble: empty: holds no team file"},
      {"\"$D\" export data/TEAM.008 data/TEAM.013", 2, "", "dribble: data/TEAM.008: several team files export"},
      {"\"$D\" diff - - < data/TEAM.008", 2, "", "dribble: -: standard input can be read only once"},
      {"\"$D\" list - - < data/TEAM.008", 2, "", "dribble: -: standard input can be read only once"},
      {"\"$P\" --version", 0, "pp " DRIB_VERSION, ""},
      {"\"$P\" --help", 0, "Usage: pp u PATTERN|FILE...", ""},
      {"\"$P\" -h | grep -c '^       pp '", 0, "3", ""},
      {"\"$P\" --frob", 2, "", "pp: unknown option --frob; see pp --help"},
      {"\"$P\"", 2, "", "pp: give a command, u (unpack) or p (pack), and the files; see pp --help"},
      {"\"$P\" u", 2, "", "pp: name the files to unpack; see pp --help"},
      {"\"$P\" x TEAM.008", 2, "", "pp: give a command"},
  };
  for (const CommandLineCase& c : cases) {
    const ProgramRun run = RunShell(dir.path(), c.commandLine);
    EXPECT_EQ(run.status, c.status) << c.commandLine << "\n" << run.err;
    // An empty expected output means the program must print nothing at all, not merely an empty
    // first line.
    if (c.out.empty())
      EXPECT_EQ(run.out, "") << c.commandLine;
    else
      EXPECT_TRUE(FirstLine(run.out).starts_with(c.out)) << c.commandLine << "\n" << run.out;
    // starts_with("") is always true, so for rows with no expected error this check passes and the
    // next one demands that standard error be empty.
    EXPECT_TRUE(FirstLine(run.err).starts_with(c.err)) << c.commandLine << "\n" << run.err;
    if (c.err.empty()) {
      EXPECT_EQ(run.err, "") << c.commandLine;
    }
    // Every error line, not only the first, must carry the prefix of the program that wrote it,
    // which keeps pp's messages apart from dribble's.
    const std::string program = c.commandLine.starts_with("\"$P\"") ? "pp: " : "dribble: ";
    for (const std::string& line : Lines(run.err)) EXPECT_TRUE(line.starts_with(program)) << line;
  }
}

}  // namespace
}  // namespace drib::testing
