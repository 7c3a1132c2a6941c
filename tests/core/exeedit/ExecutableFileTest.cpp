/*
 * Exercises ExecutableFile and CheckExecutable on a temporary 4096-byte file that the fixture
 * writes again before each test. Open takes an access mode and the last position the file must
 * reach. Write and WriteByte return an optional IoError that is empty on success, and Read returns
 * an Expected. The tests check that writes change only the named one-based positions and that
 * refused writes leave the bytes alone. They also check that unusable paths are explained in the
 * reason, and that a file changed by another program after Open takes no write.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#ifndef _WIN32
#include <sys/stat.h>

#endif

#include "core/exeedit/ExecutableFile.h"
#include "demo/MixedData.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace drib::exe {
namespace {

using drib::testing::ReadBytes;
using drib::testing::TempDir;
using drib::testing::WriteBytes;
namespace fs = std::filesystem;
using Access = ExecutableFile::Access;

struct ExecutableFileTest : ::testing::Test {
  TempDir dir;
  fs::path path = dir / "drb.exe";
  // This is the content every test compares against. SetUp writes it to path, so each test starts
  // from the same bytes.
  Bytes original = demo::MixedBytes(4096, 7);
  void SetUp() override { WriteBytes(path, original); }
};

TEST_F(ExecutableFileTest, WritesOnlyTheNamedBytesInPlace) {
  // A last position of 4096 equals the file length exactly, so the open is accepted.
  Expected<ExecutableFile> file = ExecutableFile::Open(path, Access::ReadWrite, 4096);
  ASSERT_TRUE(file.ok()) << file.error().reason;
  ASSERT_FALSE(file.value().Write(100, {1, 2, 3}));
  // Position 4096 is the final byte, which shows that positions are one-based.
  ASSERT_FALSE(file.value().WriteByte(4096, 9));
  EXPECT_EQ(file.value().Read(100, 3).value(), (Bytes{1, 2, 3}));
  file.value().Close();

  Bytes expected = original;
  // Positions 100 to 102 land at offsets 99 to 101, and position 4096 lands at offset 4095. Every
  // other byte must stay as it was.
  expected[99] = 1, expected[100] = 2, expected[101] = 3, expected[4095] = 9;
  EXPECT_EQ(ReadBytes(path), expected);
}

TEST_F(ExecutableFileTest, RefusesToReadOrWritePastTheEnd) {
  // Open asks for only one byte here, so the range checks below come from each call and not from
  // Open.
  Expected<ExecutableFile> file = ExecutableFile::Open(path, Access::ReadWrite, 1);
  ASSERT_TRUE(file.ok());
  // Two bytes from position 4096 would reach 4097, past the end, so the write is refused.
  EXPECT_TRUE(file.value().Write(4096, {1, 2}));
  // Position 0 is refused too, because positions start at 1.
  EXPECT_TRUE(file.value().Write(0, {1}));
  EXPECT_FALSE(file.value().Read(4096, 2).ok());
  file.value().Close();
  EXPECT_EQ(ReadBytes(path), original);
}

TEST_F(ExecutableFileTest, ReadAccessDoesNotWrite) {
  Expected<ExecutableFile> file = ExecutableFile::Open(path, Access::Read, 4096);
  ASSERT_TRUE(file.ok());
  // A write on a file opened for reading is reported as an error, and the read that follows still
  // shows the original bytes.
  EXPECT_TRUE(file.value().Write(1, {0}));
  // Reading 2 bytes from position 1 covers offsets 0 and 1.
  EXPECT_EQ(file.value().Read(1, 2).value(), Bytes(original.begin(), original.begin() + 2));
}

TEST_F(ExecutableFileTest, RefusesFilesAnEditorCannotUse) {
  struct Case {
    const char* what;
    fs::path path;
    Access access;
    Position last;
    const char* reasonPart;
  };
  fs::create_directory(dir / "folder");
  const fs::path readOnly = dir / "DRIB2";
  WriteBytes(readOnly, original);
#ifndef _WIN32
  // The pipe is created before the loop, so CheckExecutable has a pipe to inspect in the
  // named-pipe case.
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
#endif
  // Removing every write bit makes the file read-only. ReadWrite access on it must be refused,
  // while Read access is accepted below.
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  for (const Case& c : {Case{"missing", dir / "none.exe", Access::Read, 1, "does not exist"},
                        Case{"no path", fs::path(), Access::Read, 1, "does not exist"},
                        Case{"folder", dir / "folder", Access::Read, 1, "folder"},
                        Case{"read-only", readOnly, Access::ReadWrite, 1, "read-only"},
                        Case{"too short", path, Access::ReadWrite, 4097, "4096 bytes long"},
#ifndef _WIN32
                        // Opening a pipe would wait for a writer for ever.
                        Case{"named pipe", dir / "pipe", Access::ReadWrite, 1, "not a regular file"},
                        Case{"device", "/dev/zero", Access::Read, 1, "not a regular file"},
#endif
                   }) {
    // Each case must produce an error whose reason contains the case's phrase. An empty path
    // counts as not existing.
    const auto error = CheckExecutable(c.path, c.access, c.last);
    ASSERT_TRUE(error) << c.what;
    EXPECT_NE(error->reason.find(c.reasonPart), std::string::npos) << c.what << ": " << error->reason;
  }
  EXPECT_FALSE(CheckExecutable(readOnly, Access::Read, 4096)) << "reading a read-only file is fine";
  // None of the checks touched the fixture file's bytes or size.
  EXPECT_EQ(ReadBytes(path), original);
  EXPECT_EQ(fs::file_size(path), 4096u);
}

#ifndef _WIN32
// The editors write a record in place; a write the system refuses (here past
// a file-size limit, as a full disk would on a file system that moves
// rewritten blocks) is reported with the file and the position, and the
// bytes of the file are left as they were.
TEST_F(ExecutableFileTest, AWriteTheSystemRefusesIsReportedAndChangesNothing) {
  Expected<ExecutableFile> file = ExecutableFile::Open(path, Access::ReadWrite, 4096);
  ASSERT_TRUE(file.ok());
  std::optional<IoError> error;
  {
    // The limit stays in force only while this object is in scope. Position 2000 lies beyond 1000
    // bytes, so the system refuses the write.
    const drib::testing::FileSizeLimit limit(1000);
    ASSERT_TRUE(limit.active());
    error = file.value().Write(2000, {1, 2, 3});
  }
  file.value().Close();

  ASSERT_TRUE(error);
  EXPECT_EQ(error->path, path.string());
  // The reason names the position written, and the file keeps its original bytes.
  EXPECT_NE(error->reason.find("position 2000"), std::string::npos) << error->reason;
  EXPECT_EQ(ReadBytes(path), original);
}
#endif

// Another program changed the file while it was open: no write lands in it.
TEST_F(ExecutableFileTest, RefusesToWriteIntoAFileChangedSinceItWasOpened) {
  const struct {
    const char* what;
    std::function<void()> change;
    const char* reason;
  } cases[] = {
      {"cut", [&] { fs::resize_file(path, 5); }, "it is now 5 bytes long, where it was 4096."},
      {"grown", [&] { fs::resize_file(path, 5000); }, "it is now 5000 bytes long, where it was 4096."},
      {"replaced",
       [&] {
         // Renaming a new file with identical bytes over path leaves the content unchanged. The
         // refusal must therefore come from the file having been replaced, not from its bytes.
         WriteBytes(dir / "other", original);
         fs::rename(dir / "other", path);
       },
       "The file was replaced or removed since it was opened."},
      {"removed", [&] { fs::remove(path); }, "The file was replaced or removed since it was opened."},
  };
  for (const auto& c : cases) {
    // The previous case cut, grew, replaced or removed the file, so every case starts again from
    // the original bytes.
    WriteBytes(path, original);
    Expected<ExecutableFile> file = ExecutableFile::Open(path, Access::ReadWrite, 4096);
    ASSERT_TRUE(file.ok()) << c.what;
    c.change();
    // The snapshot is taken after the change, and is empty when the file was removed. The
    // comparison below then shows the refused write added nothing.
    const Bytes changed = fs::exists(path) ? ReadBytes(path) : Bytes{};
    // Position 3000 lies inside the 4096 bytes that were opened, so the refusal comes from the
    // change and not from the range.
    const std::optional<IoError> error = file.value().Write(3000, {1, 2, 3});
    ASSERT_TRUE(error) << c.what;
    EXPECT_NE(error->reason.find(c.reason), std::string::npos) << c.what << ": " << error->reason;
    EXPECT_EQ(fs::exists(path) ? ReadBytes(path) : Bytes{}, changed) << c.what;
  }
}

}  // namespace
}  // namespace drib::exe
