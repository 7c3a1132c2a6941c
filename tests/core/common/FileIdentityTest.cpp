#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/common/FileIdentity.h"
#include "support/TempDir.h"

namespace drib {
namespace {

using testing::TempDir;
using testing::WriteText;
namespace fs = std::filesystem;

// One file under its names and links is one identity; another file, even
// with the same bytes, is another.
TEST(FileIdentity, TellsFilesApartHoweverTheyAreNamed) {
  TempDir dir;
  WriteText(dir / "TEAM.008", "same");
  WriteText(dir / "TEAM.009", "same");
  fs::create_hard_link(dir / "TEAM.008", dir / "hard-link");
  fs::create_directory(dir / "sub");

  std::error_code ec;
  const auto team = IdentityOfPath(dir / "TEAM.008", ec);
  ASSERT_TRUE(team) << ec.message();
  EXPECT_FALSE(ec);
  EXPECT_EQ(IdentityOfPath(dir / "hard-link"), team);
  EXPECT_EQ(IdentityOfPath(dir / "sub" / ".." / "TEAM.008"), team);
  EXPECT_NE(IdentityOfPath(dir / "TEAM.009"), team);
  // Ordered, so that a set holds each file once.
  const std::set<FileIdentity> seen{*team, *IdentityOfPath(dir / "hard-link"), *IdentityOfPath(dir / "TEAM.009")};
  EXPECT_EQ(seen.size(), 2u);
}

// None for what is no regular file, with the system's reason.
TEST(FileIdentity, GivesTheReasonWhenThereIsNone) {
  TempDir dir;
  fs::create_directory(dir / "folder");
  for (const fs::path& path : {dir / "missing", dir / "folder"}) {
    std::error_code ec;
    EXPECT_FALSE(IdentityOfPath(path, ec)) << path;
    EXPECT_TRUE(ec) << path;
    EXPECT_FALSE(IdentityOfPath(path)) << path;
  }
}

// A file's stamp changes when it is rewritten in place or replaced, not when
// it is only read.
TEST(FileIdentity, StampsChangeWithTheFile) {
  TempDir dir;
  WriteText(dir / "TEAM.008", "first");
  std::error_code ec;
  const auto before = StampOfFile(dir / "TEAM.008", ec);
  ASSERT_TRUE(before) << ec.message();
  EXPECT_EQ(StampOfFile(dir / "TEAM.008", ec), before);
  EXPECT_EQ(before->size, 5u);

  WriteText(dir / "other", "first");
  fs::rename(dir / "other", dir / "TEAM.008");
  const auto replaced = StampOfFile(dir / "TEAM.008", ec);
  ASSERT_TRUE(replaced);
  EXPECT_NE(replaced->identity, before->identity);

  EXPECT_FALSE(StampOfFile(dir / "missing", ec));
  EXPECT_TRUE(ec);
}

}  // namespace
}  // namespace drib
