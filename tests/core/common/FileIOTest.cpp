/*
 * Checks the file helpers: whole-file reads refuse oversized and non-regular files before reading
 * them, atomic replaces keep the owner and group and refuse to replace a non-regular file, and
 * abandoned temporary files are found by their name and lock. The POSIX cases use mkfifo, chown
 * and flock, so they are compiled out on Windows. Failure reasons are compared as exact strings,
 * so any wording change must be mirrored here.
 */
#include <gtest/gtest.h>

#include <filesystem>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/common/FileIO.h"
#include "support/TempDir.h"

namespace drib {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

// Counts the entries in a folder, used to show that a refused write or a cleanup left no extra
// files behind.
std::size_t EntriesIn(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// The limit is inclusive: 100 bytes pass a limit of 100 and fail one of 99. Without a limit
// argument, the default must still refuse a file of 2^30 bytes.
TEST(ReadWholeFile, RefusesAFileAboveTheLimitBeforeReadingIt) {
  TempDir dir;
  WriteBytes(dir / "small", Bytes(100, 7));
  EXPECT_EQ(ReadWholeFile(dir / "small", 100).value(), Bytes(100, 7));
  const Expected<Bytes> tooBig = ReadWholeFile(dir / "small", 99);
  ASSERT_FALSE(tooBig.ok());
  EXPECT_EQ(tooBig.error().reason, "It is too big: 100 bytes, where at most 99 are expected.");

  // Sparse, so it takes no room on disk; reading it whole would take a gigabyte of memory.
  fs::resize_file(dir / "small", std::uintmax_t{1} << 30);
  const Expected<Bytes> huge = ReadWholeFile(dir / "small");
  ASSERT_FALSE(huge.ok());
  EXPECT_NE(huge.error().reason.find("It is too big: 1073741824 bytes"), std::string::npos) << huge.error().reason;
}

#ifndef _WIN32
TEST(ReadWholeFile, ReadsRegularFilesOnly) {
  TempDir dir;
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  fs::create_directory(dir / "folder");
  const struct {
    fs::path path;
    const char* reason;
  } cases[] = {
      {dir / "pipe", "It is not a regular file."},  // opening it would wait for a writer for ever
      {"/dev/zero", "It is not a regular file."},   // reading it would never end
      {"/dev/null", "It is not a regular file."},
      {dir / "folder", "It is a folder, not a file."},
  };
  for (const auto& c : cases) {
    // Both ReadWholeFile and ReadFileStart must refuse each path with the same reason.
    for (const Expected<Bytes>& read : {ReadWholeFile(c.path), ReadFileStart(c.path, 3)}) {
      ASSERT_FALSE(read.ok()) << c.path;
      EXPECT_EQ(read.error().reason, c.reason) << c.path;
    }
  }
}

// Run as root, a replace must not hand the file to root.
TEST(WriteFileAtomically, KeepsTheOwnerAndGroup) {
  // Giving a file to another owner needs the superuser, so the test is skipped otherwise.
  if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another user";
  TempDir dir;
  WriteBytes(dir / "TEAM.008", Bytes(10, 1));
  ASSERT_EQ(chown((dir / "TEAM.008").c_str(), 4242, 4343), 0);
  ASSERT_EQ(WriteFileAtomically(dir / "TEAM.008", Bytes(20, 2)), std::nullopt);
  struct stat info {};
  ASSERT_EQ(stat((dir / "TEAM.008").c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 4242u);
  EXPECT_EQ(info.st_gid, 4343u);
  EXPECT_EQ(ReadBytes(dir / "TEAM.008"), Bytes(20, 2));
}

TEST(WriteFileAtomically, RefusesToReplaceAnythingButARegularFile) {
  TempDir dir;
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  const std::optional<IoError> error = WriteFileAtomically(dir / "pipe", Bytes(3, 1));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->reason, "It is not a regular file.");
  EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
  // A single entry shows that the refused replace left no temporary file behind.
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

// A writer killed before its rename leaves its temporary file; one still
// writing holds a lock on it, and its file is left alone.
TEST(RemoveAbandonedTemporaryFiles, RemovesOnlyTemporaryFilesNoWriterHolds) {
  TempDir dir;
  for (const char* name : {"TEAM.008.dribtmp-123456", "TEAM.013.dribtmp-000042", "TEAM.001", "notes.dribtmp-12345",
                           "TEAM.002.dribtmp-1234567", "TEAM.003.tmp123456"})
    WriteBytes(dir / name, Bytes(5, 1));
  const int held = open((dir / "TEAM.013.dribtmp-000042").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);

  // Only names ending ".dribtmp-" plus exactly six digits count. TEAM.013's is locked with flock
  // and kept, so only TEAM.008's is removed and five entries remain.
  EXPECT_EQ(RemoveAbandonedTemporaryFiles(dir.path()), std::vector<fs::path>{"TEAM.008.dribtmp-123456"});
  close(held);
  EXPECT_EQ(EntriesIn(dir.path()), 5u);
  EXPECT_TRUE(fs::exists(dir / "TEAM.013.dribtmp-000042"));
}
#endif

TEST(IsTemporaryFileName, KnowsTheNamesOfTemporaryFiles) {
  const struct {
    const char* name;
    bool temporary;
  } cases[] = {{"TEAM.008.dribtmp-123456", true}, {"x.dribtmp-000000", true},  {".dribtmp-123456", false},
               {"TEAM.008.dribtmp-12345", false}, {"TEAM.008.dribtmp-1234567", false},
               {"TEAM.008.dribtmp-12345a", false}, {"TEAM.008", false},        {"TEAM.008.tmp123456", false}};
  // A name needs a non-empty base before ".dribtmp-" and exactly six digits after it; five digits,
  // seven digits or a letter all fail.
  for (const auto& c : cases) EXPECT_EQ(IsTemporaryFileName(c.name), c.temporary) << c.name;
}

}  // namespace
}  // namespace drib
