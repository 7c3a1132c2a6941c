// Work on a whole folder shows its progress when standard error is a
// terminal, and leaves nothing of it behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "CliFixtures.h"
#include "demo/DemoData.h"
#include "support/TempDir.h"

namespace drib::testing {
namespace {

// What a terminal shows after the bytes: a carriage return goes back to the
// start of its line, other characters overwrite what is under the cursor;
// trailing spaces are dropped.
std::string Screen(const std::string& written) {
  std::string screen;
  std::string line;
  std::size_t cursor = 0;
  auto endLine = [&] {
    screen += line.substr(0, line.find_last_not_of(' ') + 1);
    line.clear();
    cursor = 0;
  };
  for (char c : written) {
    if (c == '\n') {
      endLine();
      screen += '\n';
    } else if (c == '\r') {
      cursor = 0;
    } else {
      if (cursor == line.size()) line += c; else line[cursor] = c;
      ++cursor;
    }
  }
  endLine();
  return screen;
}

TEST(TerminalProgress, FolderExportCountsEachFileAndLeavesOnlyTheErrors) {
  const TempDir dir;
  ASSERT_FALSE(demo::WriteDemoFolder(dir / "demo"));
  WriteBytes(dir / "demo" / "TEAM.046", {'R', 'N', 'C', 1, 0, 0});  // packed: an error between the progress lines
  std::vector<std::string> names;
  for (const demo::DemoFileSpec& spec : demo::kDemoFolder) names.push_back(spec.fileName);
  names.push_back("TEAM.046");
  std::sort(names.begin(), names.end());

  const ProgramRun plain = RunDribble(dir.path(), {"export", "demo", "-o", "plain"});
  const ProgramRun shown = RunDribbleWithTerminalErrors(dir.path(), {"export", "demo", "-o", "shown"});
  EXPECT_EQ(shown.status, plain.status);
  EXPECT_EQ(shown.out, plain.out);
  EXPECT_EQ(Screen(shown.err), plain.err) << "the progress line is cleared, the errors stay";
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string count = " (" + std::to_string(i + 1) + " of " + std::to_string(names.size()) + ")";
    EXPECT_NE(shown.err.find("\rReading " + names[i] + count), std::string::npos) << names[i];
    EXPECT_NE(shown.err.find("\rExporting " + names[i] + count), std::string::npos) << names[i];
  }
  EXPECT_EQ(shown.err.find("\033"), std::string::npos) << "no control sequences";
  EXPECT_EQ(shown.err.back(), '\r') << "the cursor is left at the start of an empty line";
  for (const std::string& name : names) {
    if (name != "TEAM.046") {
      EXPECT_EQ(ReadText(dir / "shown" / (name + ".json")), ReadText(dir / "plain" / (name + ".json")));
    }
  }
}

TEST(TerminalProgress, OneFileShowsNoProgress) {
  const TempDir dir;
  ASSERT_FALSE(demo::WriteDemoFolder(dir / "demo"));
  const std::string name = demo::kDemoFolder.front().fileName;
  const ProgramRun shown = RunDribbleWithTerminalErrors(dir / "demo", {"export", name});
  EXPECT_EQ(shown.status, 0);
  EXPECT_EQ(shown.err, "");
  EXPECT_EQ(shown.out, RunDribble(dir / "demo", {"export", name}).out);
}

}  // namespace
}  // namespace drib::testing
