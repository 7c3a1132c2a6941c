#include <gtest/gtest.h>

#include "shell/DataFolder.h"

namespace drib {
namespace {

using Countries = std::vector<std::string>;

TEST(ClassifyDataFolder, ListsKnownCountriesInFileNumberOrder) {
  const DataFolderContents contents =
      ClassifyDataFolder({"TEAM.074", "readme.txt", "TEAM.008", "TEAM.009", "TEAMS.DAT", "TEAM.013"});
  EXPECT_EQ(contents.countries, (Countries{"ENGLAND", "FRANCE", "WORLD CUP"}));
  EXPECT_TRUE(contents.hasTeamFiles);
}

TEST(ClassifyDataFolder, UnknownTeamFilesStillMakeADataFolder) {
  const DataFolderContents contents = ClassifyDataFolder({"TEAM.009", "TEAMS.DAT"});
  EXPECT_TRUE(contents.countries.empty());
  EXPECT_TRUE(contents.hasTeamFiles);
}

TEST(ClassifyDataFolder, LowerCaseNamesAreListedButDoNotMakeADataFolder) {
  const DataFolderContents contents = ClassifyDataFolder({"team.008", "Team.013"});
  EXPECT_EQ(contents.countries, (Countries{"ENGLAND", "FRANCE"}));
  EXPECT_FALSE(contents.hasTeamFiles);
}

TEST(ClassifyDataFolder, EmptyFolder) {
  const DataFolderContents contents = ClassifyDataFolder({});
  EXPECT_TRUE(contents.countries.empty());
  EXPECT_FALSE(contents.hasTeamFiles);
}

}  // namespace
}  // namespace drib
