/*
 * Tests the copy of the installed demo data into the user's documents. DemoCopyFolder only builds
 * the path. CopyDemoDataOnce copies the whole tree when no copy exists yet and says so through
 * copiedNow; when a copy already exists it leaves it alone. After success or failure, no folder
 * named like the copy plus ".partial" may remain.
 */
#include "core/shell/DemoCopy.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace drib {
namespace {
namespace fs = std::filesystem;
using testing::ReadText;
using testing::TempDir;
using testing::WriteText;

bool UserMayWrite(const fs::path& path) {
  // True when the owner write bit is set; the copy must be writable even though its source is
  // read-only.
  return (fs::status(path).permissions() & fs::perms::owner_write) != fs::perms::none;
}

// The installed demo data: read-only files in read-only folders.
fs::path InstalledDemo(const TempDir& folders) {
  const fs::path demo = folders / "share" / "demo-data";
  fs::create_directories(demo / "logos");
  WriteText(demo / "TEAM.008", "england");
  WriteText(demo / "logos" / "1.bmp", "logo");
  for (const fs::path& file : {demo / "TEAM.008", demo / "logos" / "1.bmp"})
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Owner and group may read and enter the folders but nobody may write, so a copy that kept the
  // source's modes would fail the writability checks below.
  for (const fs::path& folder : {demo / "logos", demo})
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec);
  return demo;
}

TEST(DemoCopy, LiesInTheDocumentsUnderTheProgramsName) {
  EXPECT_EQ(DemoCopyFolder("/home/ann/Documents"), fs::path("/home/ann/Documents/Dribbledesk/Demo data"));
}

TEST(DemoCopy, IsMadeOnceWithTheUsersPermissionsAndKeptAfterwards) {
  TempDir folders;
  const fs::path demo = InstalledDemo(folders);
  const fs::path copy = DemoCopyFolder(folders / "Documents");
  const Expected<DemoCopyMade> first = CopyDemoDataOnce(demo, copy);
  // The reason is printed so that a failing copy shows why.
  ASSERT_TRUE(first) << first.error().reason;
  EXPECT_TRUE(first.value().copiedNow);
  EXPECT_EQ(ReadText(copy / "TEAM.008"), "england");
  EXPECT_EQ(ReadText(copy / "logos" / "1.bmp"), "logo");
  for (const fs::path& path : {copy, copy / "logos", copy / "TEAM.008", copy / "logos" / "1.bmp"})
    EXPECT_TRUE(UserMayWrite(path)) << path;
  EXPECT_FALSE(fs::exists(fs::path(copy) += ".partial"));

  // An edit to the copy must survive a second call, which proves that an existing copy is kept
  // rather than refreshed.
  WriteText(copy / "TEAM.008", "edited");
  const Expected<DemoCopyMade> again = CopyDemoDataOnce(demo, copy);
  ASSERT_TRUE(again);
  EXPECT_FALSE(again.value().copiedNow);
  EXPECT_EQ(ReadText(copy / "TEAM.008"), "edited");
  fs::permissions(demo, fs::perms::owner_all);  // so that the temporary folder can go
  fs::permissions(demo / "logos", fs::perms::owner_all);
}

TEST(DemoCopy, AFailedCopyLeavesNothingThatCountsAsMade) {
  TempDir folders;
  const fs::path copy = DemoCopyFolder(folders / "Documents");
  // A missing source must fail with a non-empty reason and leave neither the copy nor a partial
  // folder behind, so nothing counts as made.
  const Expected<DemoCopyMade> made = CopyDemoDataOnce(folders / "no such demo", copy);
  ASSERT_FALSE(made);
  EXPECT_FALSE(made.error().reason.empty());
  EXPECT_FALSE(fs::exists(copy));
  EXPECT_FALSE(fs::exists(fs::path(copy) += ".partial"));
}

}  // namespace
}  // namespace drib
