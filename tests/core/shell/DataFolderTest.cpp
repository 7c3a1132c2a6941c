/*
 * Tests how a folder's names decide whether it is a data folder and which countries it offers.
 * ClassifyDataFolder works on names alone: it maps known TEAM numbers to country names in
 * file-number order, sets hasTeamFiles only for upper-case team file names, and keeps one spelling
 * when several differ only in case. On POSIX builds ListRegularFiles and CheckFolderReadable are
 * checked against a real temporary folder holding links, a FIFO, a subfolder and a folder without
 * permissions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "core/shell/DataFolder.h"
#include "support/OrdinaryUser.h"
#include "support/TempDir.h"

namespace drib {
namespace {

using Countries = std::vector<std::string>;

// Keeps only the country names, so a test can compare their order without the file names.
Countries NamesOf(const DataFolderContents& contents) {
  Countries names;
  for (const CountryFile& file : contents.countries) names.push_back(file.country);
  return names;
}

TEST(ClassifyDataFolder, ListsKnownCountriesInFileNumberOrder) {
  const DataFolderContents contents =
      ClassifyDataFolder({"TEAM.074", "readme.txt", "TEAM.008", "TEAM.009", "TEAMS.DAT", "TEAM.013"});
  EXPECT_EQ(NamesOf(contents), (Countries{"ENGLAND", "FRANCE", "WORLD CUP"}));
  EXPECT_TRUE(contents.hasTeamFiles);
}

TEST(ClassifyDataFolder, UnknownTeamFilesStillMakeADataFolder) {
  // A team file whose number maps to no country still sets hasTeamFiles, so the folder is accepted
  // with an empty country list.
  const DataFolderContents contents = ClassifyDataFolder({"TEAM.009", "TEAMS.DAT"});
  EXPECT_TRUE(contents.countries.empty());
  EXPECT_TRUE(contents.hasTeamFiles);
}

TEST(ClassifyDataFolder, LowerCaseNamesAreListedButDoNotMakeADataFolder) {
  // Countries are matched without regard to case, and each keeps the spelling it was found under,
  // but only exact upper-case names set hasTeamFiles.
  const DataFolderContents contents = ClassifyDataFolder({"team.008", "Team.013"});
  EXPECT_EQ(contents.countries, (std::vector<CountryFile>{{"ENGLAND", "team.008"}, {"FRANCE", "Team.013"}}));
  EXPECT_FALSE(contents.hasTeamFiles);
}

TEST(ClassifyDataFolder, TwoSpellingsOfOneFileListTheCountryOnce) {
  const struct {
    std::vector<std::string> names;
    std::string opened;
  } cases[] = {
      {{"team.008", "TEAM.008"}, "TEAM.008"},
      {{"TEAM.008", "Team.008", "team.008"}, "TEAM.008"},
      {{"team.008", "Team.008"}, "Team.008"},
  };
  // The expected spelling is the all-upper-case one whenever it is present; in the last case
  // "Team.008" is kept over "team.008".
  for (const auto& c : cases) {
    const DataFolderContents contents = ClassifyDataFolder(c.names);
    EXPECT_EQ(contents.countries, (std::vector<CountryFile>{{"ENGLAND", c.opened}})) << c.names[0];
  }
}

TEST(ClassifyDataFolder, EmptyFolder) {
  const DataFolderContents contents = ClassifyDataFolder({});
  EXPECT_TRUE(contents.countries.empty());
  EXPECT_FALSE(contents.hasTeamFiles);
}

#ifndef _WIN32
// Links are followed; what they lead to decides.
TEST(ListRegularFiles, ListsOnlyWhatIsARegularFileAfterFollowingLinks) {
  namespace fs = std::filesystem;
  testing::TempDir dir;
  testing::WriteBytes(dir / "TEAM.008", Bytes(10, 1));
  // TEAM.013 leads to a regular file and counts; TEAM.035 leads to a device and TEAM.014 leads
  // nowhere, so neither counts, nor do the FIFO and the subfolder.
  fs::create_symlink(dir / "TEAM.008", dir / "TEAM.013");
  fs::create_symlink("/dev/zero", dir / "TEAM.035");
  fs::create_symlink(dir / "gone", dir / "TEAM.014");
  ASSERT_EQ(mkfifo((dir / "TEAM.020").c_str(), 0600), 0);
  fs::create_directory(dir / "TEAM.036");
  std::vector<std::string> names = ListRegularFiles(dir.path());
  // Directory order is unspecified, so the names are sorted before comparing.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"TEAM.008", "TEAM.013"}));
}

// A folder that lists nothing because the user may not read it is told apart
// from a folder without team files.
TEST(CheckFolderReadable, GivesTheReasonAFolderCannotBeListed) {
  testing::TempDir dir;
  std::filesystem::create_directory(dir / "data");
  std::filesystem::create_directory(dir / "closed");
  // A regular file passed as a folder is expected to give ENOTDIR.
  testing::WriteBytes(dir / "TEAM.008", Bytes(10, 1));
  // Mode 0 takes away read and search rights on the folder, which is expected to give EACCES.
  ASSERT_EQ(chmod((dir / "closed").c_str(), 0), 0);
  const struct {
    std::filesystem::path folder;
    const char* reason;  // empty: readable
  } cases[] = {
      {dir / "data", ""},
      {dir / "closed", std::strerror(EACCES)},
      {dir / "missing", std::strerror(ENOENT)},
      {dir / "TEAM.008", std::strerror(ENOTDIR)},
  };
  const testing::OrdinaryUser user;
  for (const auto& c : cases) {
    const std::optional<IoError> error = CheckFolderReadable(c.folder);
    // Reasons are compared as strerror text, so the expected wording follows the platform's C
    // library; no error compares as the empty string.
    EXPECT_EQ(error ? error->reason : "", c.reason) << c.folder;
    if (error) {
      EXPECT_EQ(error->path, c.folder.string());
    }
  }
}
#endif

}  // namespace
}  // namespace drib
