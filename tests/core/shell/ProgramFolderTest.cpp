/*
 * Tests where the program keeps its files and where it writes its output. ChooseProgramFolder uses
 * the executable's folder unless a regular file named kInstalledMarkerName lies in it, in which
 * case it uses the per-user folder. ChooseOutputFolder writes into the program folder when that is
 * the executable's folder, and otherwise into a subfolder of the documents.
 * PrepareUserProgramFolder creates the user folder with logos and players subfolders and copies
 * the kit sheet, never replacing what is there, and returns an error naming the failing path.
 */
#include "core/shell/ProgramFolder.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace drib {
namespace {
namespace fs = std::filesystem;
using testing::ReadText;
using testing::TempDir;
using testing::WriteText;

TEST(ProgramFolder, TheExecutableFolderUnlessAnInstallationMarkedIt) {
  TempDir folders;
  const fs::path executable = folders / "bin", user = folders / "user";
  fs::create_directories(executable);
  EXPECT_EQ(ChooseProgramFolder(executable, user), executable);
  fs::create_directories(executable / kInstalledMarkerName);  // a folder of that name is no marker
  EXPECT_EQ(ChooseProgramFolder(executable, user), executable);
  fs::remove(executable / kInstalledMarkerName);
  // Once a regular file of that name exists, the user folder is chosen.
  WriteText(executable / kInstalledMarkerName, "installed\n");
  EXPECT_EQ(ChooseProgramFolder(executable, user), user);
}

TEST(ProgramFolder, OutputGoesToTheProgramFolderOrTheInstalledUsersDocuments) {
  const fs::path executable = "/opt/drib", documents = "/home/ann/Documents";
  EXPECT_EQ(ChooseOutputFolder(executable, executable, documents), executable);
  // Here the program folder differs from the executable's folder, so output goes to a subfolder of
  // the documents.
  EXPECT_EQ(ChooseOutputFolder("/home/ann/.local/share/Dribbledesk", executable, documents),
            documents / "Dribbledesk");
}

TEST(ProgramFolder, AFirstStartMakesTheUserFolderWithTheKitSheet) {
  TempDir folders;
  WriteText(folders / "kitsO.bmp", "sheet");
  const fs::path user = folders / "share" / "Dribbledesk";
  // An empty optional means the folder was prepared; a value would be the error.
  EXPECT_FALSE(PrepareUserProgramFolder(folders.path(), user).has_value());
  EXPECT_EQ(ReadText(user / "kitsO.bmp"), "sheet");
  EXPECT_TRUE(fs::is_directory(user / "logos"));
  EXPECT_TRUE(fs::is_directory(user / "players"));
}

TEST(ProgramFolder, WhatTheUserKeepsIsNeverReplaced) {
  TempDir folders;
  WriteText(folders / "kitsO.bmp", "installed sheet");
  const fs::path user = folders / "user";
  fs::create_directories(user / "players");
  WriteText(user / "kitsO.bmp", "my own sheet");
  WriteText(user / "config.ini", "[settings]\r\n");
  WriteText(user / "players" / "800_1.jpg", "photo");
  // The kit sheet, config.ini and a player photo already in the user folder must come through
  // unchanged.
  EXPECT_FALSE(PrepareUserProgramFolder(folders.path(), user).has_value());
  EXPECT_EQ(ReadText(user / "kitsO.bmp"), "my own sheet");
  EXPECT_EQ(ReadText(user / "config.ini"), "[settings]\r\n");
  EXPECT_EQ(ReadText(user / "players" / "800_1.jpg"), "photo");
}

TEST(ProgramFolder, FailuresNameTheirPath) {
  TempDir folders;
  WriteText(folders / "blocked", "a file where the folder should be");
  // A regular file standing where the user folder should go makes creating it fail, and the
  // reported path must contain that name.
  auto error = PrepareUserProgramFolder(folders.path(), folders / "blocked");
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->path.find("blocked"), std::string::npos);

  // Without an installed kit sheet the copy fails, and the error names the destination kitsO.bmp,
  // not the missing source.
  error = PrepareUserProgramFolder(folders / "no installation", folders / "user");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->path, (folders / "user" / "kitsO.bmp").string());
}

}  // namespace
}  // namespace drib
