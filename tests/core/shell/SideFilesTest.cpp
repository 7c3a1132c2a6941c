/*
 * Tests how side files such as team logos are named and found. LogoFileName writes the number in
 * decimal and adds ".bmp". FindFileWithoutCase looks in one folder for a regular file whose name
 * equals the wanted name without regard to case, and prefers the exact spelling when it exists.
 * Links are followed, and a missing folder gives no result.
 */
#include "core/shell/SideFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/TempDir.h"

namespace drib {
namespace {

using testing::TempDir;
using testing::WriteText;

TEST(SideFiles, ALogoIsNamedByItsGeneralNumberInDecimal) {
  EXPECT_EQ(LogoFileName(7404), "7404.bmp");
  EXPECT_EQ(LogoFileName(0), "0.bmp");
}

// Folders copied from Windows keep names such as "7404.BMP".
TEST(FindFileWithoutCase, FindsTheFileWhateverTheCaseOfItsName) {
  struct Case {
    const char* what;
    std::vector<std::string> files;
    std::string found;  // empty for none
  };
  const Case cases[] = {
      {"the exact name", {"7404.bmp"}, "7404.bmp"},
      {"upper case", {"7404.BMP"}, "7404.BMP"},
      {"mixed case", {"7404.Bmp"}, "7404.Bmp"},
      {"the exact name before another case", {"7404.BMP", "7404.bmp"}, "7404.bmp"},
      {"the first of several other cases", {"7404.bmP", "7404.BMP", "7404.Bmp"}, "7404.BMP"},
      {"another number", {"74040.bmp", "740.bmp"}, ""},
      {"no file", {}, ""},
  };
  for (const Case& c : cases) {
    TempDir dir;
    for (const std::string& file : c.files) WriteText(dir / file, "x");
    // The wanted name is given in lower case, so every other spelling must be found through the
    // case-blind comparison.
    const std::optional<std::filesystem::path> found = FindFileWithoutCase(dir.path(), "7404.bmp");
    if (c.found.empty()) {
      EXPECT_FALSE(found) << c.what;
    } else {
      ASSERT_TRUE(found) << c.what;
      EXPECT_EQ(*found, dir / c.found) << c.what;
    }
  }
}

TEST(FindFileWithoutCase, TakesRegularFilesOnlyAfterFollowingLinks) {
  TempDir dir;
  std::filesystem::create_directory(dir / "7404.BMP");
  ASSERT_EQ(mkfifo((dir / "7404.Bmp").c_str(), 0600), 0);
  // A folder and a FIFO with matching names are skipped, so nothing is found.
  EXPECT_FALSE(FindFileWithoutCase(dir.path(), "7404.bmp"));
  WriteText(dir / "picture", "x");
  std::filesystem::create_symlink(dir / "picture", dir / "7404.bMp");
  // A link counts when it leads to a regular file, and the link's own path is returned, not its
  // target.
  EXPECT_EQ(FindFileWithoutCase(dir.path(), "7404.bmp"), dir / "7404.bMp");
  EXPECT_FALSE(FindFileWithoutCase(dir / "missing", "7404.bmp"));
}

}  // namespace
}  // namespace drib
