/*
 * Tests the DOS-style wildcard matching of MatchesFilePattern and the file lists SelectFiles
 * builds from a path that may end in a pattern: an existing file named literally wins over its
 * wildcards, only regular files in the pattern's folder are listed, in sorted order, and unusable
 * paths give an error text.
 */
#include <gtest/gtest.h>

#include "pp/FilePattern.h"
#include "support/TempDir.h"

namespace drib::pp {
namespace {

namespace fs = std::filesystem;

// Cases beyond plain globbing: "*.*" also matches names without a dot, "TEAM.*" matches TEAM
// itself, letters match regardless of case, and "*abd" on abcabd needs the star to retry after a
// false start.
TEST(MatchesFilePattern, FollowsDosWildcards) {
  const struct {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"TEAM.008", "*.*", true},       {"TEAMS", "*.*", true},           {".hidden", "*.*", true},
      {"a.b.c", "*.*", true},          {"TEAM.008", "*", true},          {"TEAM.008", "team.*", true},
      {"TEAM", "TEAM.*", true},        {"TEAMS", "TEAM.*", false},       {"TEAM.008", "*.008", true},
      {"TEAM.0080", "*.008", false},   {"TEAM.008", "TEAM.00?", true},   {"TEAM.08", "TEAM.00?", false},
      {"TEAM.008", "T*M.0*8", true},   {"TEAM.008", "*A*A*", false},     {"abcabd", "*abd", true},
      {"TEAM.008", "TEAM.008", true},  {"TEAM.008", "TEAM.009", false},  {"", "*", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MatchesFilePattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST(SelectFiles, TakesAnExistingFileAsItIsEvenWithWildcardsInItsName) {
  testing::TempDir dir;
  testing::WriteText(dir / "odd*name?", "x");
  testing::WriteText(dir / "odd-name-", "y");
  // odd-name- would also fit the pattern, so a single result shows the name was taken literally.
  const FileSelection selection = SelectFiles((dir / "odd*name?").string());
  ASSERT_EQ(selection.files.size(), 1u);
  EXPECT_EQ(selection.files[0], dir / "odd*name?");
}

TEST(SelectFiles, ListsTheMatchingRegularFilesOfThePatternsFolderSorted) {
  testing::TempDir dir;
  for (const char* name : {"TEAM.013", "TEAM.008", "README", "team.txt"}) testing::WriteText(dir / name, "x");
  fs::create_directory(dir / "SUB.008");
  const FileSelection selection = SelectFiles((dir / "*.0??").string());
  EXPECT_EQ(selection.error, "");
  EXPECT_EQ(selection.files, (std::vector<fs::path>{dir / "TEAM.008", dir / "TEAM.013"}));
  // Four regular files match "*.*"; the SUB.008 folder is still not listed.
  EXPECT_EQ(SelectFiles((dir / "*.*").string()).files.size(), 4u);
  EXPECT_TRUE(SelectFiles((dir / "*.xyz").string()).files.empty());
}

TEST(SelectFiles, ReportsWhatCannotBeUsed) {
  testing::TempDir dir;
  EXPECT_NE(SelectFiles((dir / "missing.008").string()).error, "");
  // A folder on its own, with no file or pattern, is also an error.
  EXPECT_NE(SelectFiles(dir.path().string()).error, "");
  EXPECT_NE(SelectFiles((dir / "nofolder" / "*.*").string()).error, "");
}

}  // namespace
}  // namespace drib::pp
