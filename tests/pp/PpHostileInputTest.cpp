// pp given what a hostile or careless user may leave in a folder: each case
// is reported with its true cause and counted, and every other file is still
// handled.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

#include "PpProcess.h"
#include "core/rnc/RncFormat.h"
#include "demo/DemoData.h"
#include "support/TempDir.h"
#include "support/TestInputs.h"

namespace drib {
namespace {

namespace fs = std::filesystem;
using testing::PpRun;
using testing::RandomBytes;
using testing::ReadBytes;
using testing::RncSample;
using testing::RunPp;
using testing::TempDir;
using testing::WriteBytes;

bool Mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Folders reached one at a time from an open folder, as no absolute path names them.
void WriteAt(int folder, const std::string& name, const Bytes& bytes) {
  // Writes through a descriptor relative to the open folder, so the file's full path is never
  // built; a failed open or short write stops the calling test through the assertion.
  const int fd = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  close(fd);
}

// Reads through the open folder in 4096-byte chunks until read reports end of file or an error;
// returns no bytes if the file cannot be opened, so a later comparison fails instead of crashing.
Bytes ReadAt(int folder, const std::string& name) {
  Bytes bytes;
  const int fd = openat(folder, name.c_str(), O_RDONLY);
  if (fd < 0) return bytes;
  std::uint8_t chunk[4096];
  for (ssize_t got; (got = read(fd, chunk, sizeof chunk)) > 0;) bytes.insert(bytes.end(), chunk, chunk + got);
  close(fd);
  return bytes;
}

void RemoveContentsAt(int folder) {
  // fdopendir takes over the descriptor it is given and closedir closes it, so a duplicate is
  // passed and the caller's folder stays open.
  DIR* listing = fdopendir(dup(folder));
  if (!listing) return;
  while (const dirent* entry = readdir(listing)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    // O_NOFOLLOW makes a link to a folder fail this open, so the link itself is unlinked and
    // nothing outside the tree is descended into.
    const int sub = openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (sub >= 0) {
      RemoveContentsAt(sub);
      close(sub);
      // The subfolder can be removed only after its own contents were emptied just above.
      unlinkat(folder, name.c_str(), AT_REMOVEDIR);
    } else {
      unlinkat(folder, name.c_str(), 0);
    }
  }
  closedir(listing);
}

// Builds a folder chain whose full path is longer than PATH_MAX, then packs and unpacks there by
// working folder alone, so pp must never need the absolute path of its files.
TEST(PpHostileInput, HandlesEveryFileOfAFolderDeeperThanThePathLimit) {
  TempDir dir;
  int folder = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(folder, 0);
  // Keeps the temporary folder open, because the loop below closes each folder once it has opened
  // the next one.
  const int top = dup(folder);
  const std::string step(200, 'd');
  // Each pass adds one 200-character name plus a separator, and the loop ends only once the length
  // exceeds PATH_MAX by more than one step; with a 20-character start and a PATH_MAX of 4096, 22
  // folders are made and the deepest path has 4442 characters.
  for (std::size_t length = dir.path().string().size(); length <= PATH_MAX + step.size(); length += step.size() + 1) {
    ASSERT_EQ(mkdirat(folder, step.c_str(), 0700), 0);
    const int deeper = openat(folder, step.c_str(), O_RDONLY | O_DIRECTORY);
    close(folder);
    folder = deeper;
    ASSERT_GE(folder, 0);
  }
  const Bytes originals[] = {demo::MakeTeamFileBytes(1, 3, 1), demo::MakeTeamFileBytes(8, 4, 2), testing::TextBytes()};
  const char* names[] = {"TEAM.001", "TEAM.008", "notes.txt"};
  for (int i = 0; i < 3; ++i) WriteAt(folder, names[i], originals[i]);

  // Names the files one by one; named files are packed whether or not pp unpacked them.
  const PpRun pack = testing::RunPpInFolderFd(folder, {"p", "TEAM.001", "TEAM.008", "notes.txt"});
  EXPECT_EQ(pack.status, 0) << pack.err;
  EXPECT_TRUE(Mentions(pack.out, "3 packed, 0 left as they were, 0 failed")) << pack.out;
  for (const char* name : names) EXPECT_TRUE(IsRncPacked(ReadAt(folder, name))) << name;

  // The pattern takes all three files, the text file included, because the named pack above turned
  // each into a packed file.
  const PpRun unpack = testing::RunPpInFolderFd(folder, {"u", "*.*"});
  EXPECT_EQ(unpack.status, 0) << unpack.err;
  EXPECT_TRUE(Mentions(unpack.out, "3 unpacked, 0 left as they were, 0 failed")) << unpack.out;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadAt(folder, names[i]), originals[i]) << names[i];

  close(folder);
  // The entries are removed through descriptors, since no path can name the deepest of them.
  RemoveContentsAt(top);
  close(top);
}

// Sparse files: a gigabyte each that takes no room on disk. pp runs with
// half a gigabyte of memory, so reading one whole would end it.
TEST(PpHostileInput, ReportsAFileTooBigToReadAndHandlesTheRest) {
  TempDir dir;
  WriteBytes(dir / "HUGE.DAT", Bytes(16, 1));
  // A resize past the written bytes leaves a hole, so the file reads as 1 << 30 = 1073741824
  // bytes, twice the 512 MB bound pp runs under.
  fs::resize_file(dir / "HUGE.DAT", std::uintmax_t{1} << 30);
  WriteBytes(dir / "TEAM.001", demo::MakeTeamFileBytes(1, 3, 1));
  const PpRun pack = RunPp(dir.path(), {"p", "HUGE.DAT", "TEAM.001"});
  // Any failed file makes the exit status 1, even though the other file is still packed.
  EXPECT_EQ(pack.status, 1);
  EXPECT_TRUE(Mentions(pack.err, "HUGE.DAT: It is too big: 1073741824 bytes")) << pack.err;
  EXPECT_TRUE(Mentions(pack.out, "1 packed, 0 left as they were, 1 failed")) << pack.out;

  // The oversized file now begins with packed bytes, so the size check has to refuse it before it
  // could be unpacked.
  WriteBytes(dir / "HUGE.DAT", RncSample("team008.m1.rnc"));
  fs::resize_file(dir / "HUGE.DAT", std::uintmax_t{1} << 30);
  WriteBytes(dir / "TEAM.013", RncSample("team013.m1.rnc"));
  const PpRun unpack = RunPp(dir.path(), {"u", "*.*"});
  EXPECT_EQ(unpack.status, 1);
  EXPECT_TRUE(Mentions(unpack.err, "HUGE.DAT: It is too big: 1073741824 bytes")) << unpack.err;
  // The two unpacked files are TEAM.013 and TEAM.001, which the pack above turned into a packed
  // file.
  EXPECT_TRUE(Mentions(unpack.out, "2 unpacked, 0 left as they were, 1 failed")) << unpack.out;
  EXPECT_EQ(ReadBytes(dir / "TEAM.013"), RncSample("team013.bin"));
}

TEST(PpHostileInput, NamesTheTrueCauseOfEachFileItCannotHandle) {
  TempDir dir;
  // A pipe with no writer would block a plain open for reading, so this case also checks that pp
  // does not wait on it.
  ASSERT_EQ(mkfifo((dir / "TEAM.PIP").c_str(), 0600), 0);
  Bytes method3 = RncSample("team008.m1.rnc");
  // The byte at index 3 holds the method, as the expected message and the method-1 check in the
  // tool tests show.
  method3[3] = 3;
  WriteBytes(dir / "TEAM.003", method3);
  WriteBytes(dir / "TEAM.004", {'R', 'N', 'C'});
  // Ten bytes that start like a packed file, two more than the eight needed to pass the too-short
  // case of TEAM.004.
  WriteBytes(dir / "TEAM.005", {'R', 'N', 'C', 1, 0, 0, 8, 6, 0, 0});
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"u", "TEAM.PIP"}, "pp: TEAM.PIP: It is not a regular file."},
      {{"p", "/dev/zero"}, "pp: /dev/zero: It is not a regular file."},
      {{"u", "TEAM.003"}, "pp: TEAM.003: It is packed with RNC method 3, which pp cannot unpack."},
      {{"u", "TEAM.004"}, "pp: TEAM.004: It starts with \"RNC\" but is too short to be a packed file."},
      {{"u", "TEAM.005"}, "pp: TEAM.005: It is truncated: the header alone takes 18 bytes, the file has 10."},
      {{"u", "*.XYZ"}, "pp: *.XYZ: No file matches this pattern."},
      {{"p", "gone/*.*"}, "pp: gone/*.*: The folder cannot be read: No such file or directory"},
      {{"p", "TEAM.099"}, "pp: TEAM.099: No such file."},
  };
  // Each case runs pp separately and must give exactly one stderr line and a summary with one
  // failure.
  for (const auto& c : cases) {
    const PpRun run = RunPp(dir.path(), c.args);
    EXPECT_EQ(run.status, 1) << c.args[1];
    EXPECT_EQ(run.err, c.message + "\n") << c.args[1];
    EXPECT_TRUE(Mentions(run.out, " 1 failed")) << run.out;
  }
  // The refused files must still exist unchanged afterwards, and the pipe must still be a pipe.
  EXPECT_EQ(ReadBytes(dir / "TEAM.003"), method3);
  EXPECT_TRUE(fs::is_fifo(dir / "TEAM.PIP"));
}

// A pp killed between writing its temporary file and the rename leaves it
// behind; the next run removes it, in the folder and in the record, and
// neither packs nor unpacks it.
TEST(PpHostileInput, RemovesTheTemporaryFileOfAnInterruptedRunAndNeverPacksIt) {
  TempDir dir;
  WriteBytes(dir / "TEAM.008", RncSample("team008.m1.rnc"));
  // One leftover holds unpacked data and the other holds packed data, so neither would be counted
  // as packed or unpacked even if pp looked inside them.
  WriteBytes(dir / "TEAM.001.dribtmp-123456", demo::MakeTeamFileBytes(1, 3, 1));
  WriteBytes(dir / "TEAM.008.dribtmp-654321", RncSample("team008.m1.rnc"));

  const PpRun unpack = RunPp(dir.path(), {"u", "*.*"});
  EXPECT_EQ(unpack.status, 0) << unpack.err;
  EXPECT_TRUE(Mentions(unpack.out, "Removed TEAM.001.dribtmp-123456, left behind by an interrupted write")) << unpack.out;
  EXPECT_TRUE(Mentions(unpack.out, "1 unpacked, 0 left as they were, 0 failed")) << unpack.out;
  EXPECT_FALSE(fs::exists(dir / "TEAM.001.dribtmp-123456"));
  EXPECT_FALSE(fs::exists(dir / "TEAM.008.dribtmp-654321"));
  // What remains is TEAM.008 and the pp-unpacked record that the unpack created.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2) << "the file and the record";

  // A leftover inside the record is removed as well, and is reported with its path relative to the
  // working folder.
  WriteBytes(dir / "pp-unpacked" / "TEAM.008.dribtmp-111111", RncSample("team008.m1.rnc"));
  const PpRun pack = RunPp(dir.path(), {"p", "*.*"});
  EXPECT_EQ(pack.status, 0) << pack.err;
  EXPECT_TRUE(Mentions(pack.out, "Removed pp-unpacked/TEAM.008.dribtmp-111111, left behind by an interrupted write"))
      << pack.out;
  EXPECT_TRUE(Mentions(pack.out, "1 packed, 0 left as they were, 0 failed")) << pack.out;
  // Once its only entry has been packed back, the record itself is gone.
  EXPECT_FALSE(fs::exists(dir / "pp-unpacked"));

  WriteBytes(dir / "TEAM.008.dribtmp-654321", RncSample("team008.m1.rnc"));
  // Naming a temporary file directly is refused; the pattern runs above removed such files instead
  // of reporting them.
  const PpRun named = RunPp(dir.path(), {"u", "TEAM.008.dribtmp-654321"});
  EXPECT_EQ(named.status, 1);
  EXPECT_TRUE(Mentions(named.err, "It is the temporary file of an unfinished write, which pp leaves alone."))
      << named.err;
}

TEST(PpHostileInput, KeepsTheOwnerOfTheFilesItReplaces) {
  // Only the superuser can hand a file to another user, so the test is skipped otherwise.
  if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another user";
  TempDir dir;
  WriteBytes(dir / "TEAM.008", RncSample("team008.m1.rnc"));
  ASSERT_EQ(chown((dir / "TEAM.008").c_str(), 4242, 4343), 0);
  // The unpack comes first because the file starts packed; the named pack then needs no record.
  for (const char* mode : {"u", "p"}) {
    ASSERT_EQ(RunPp(dir.path(), {mode, "TEAM.008"}).status, 0) << mode;
    struct stat info {};
    ASSERT_EQ(stat((dir / "TEAM.008").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4242u) << mode;
    EXPECT_EQ(info.st_gid, 4343u) << mode;
  }
}

// Unpacked in place, incompressible data needs more room than the header can
// state; such a file is refused rather than given a leeway to trust wrongly.
TEST(PpHostileInput, RefusesToPackWhatWouldNeedMoreLeewayThanTheHeaderStates) {
  TempDir dir;
  // 400000 random bytes cannot be compressed, so in-place unpacking would need more room than the
  // header states.
  const Bytes noise = RandomBytes(400000, 3);
  WriteBytes(dir / "NOISE.DAT", noise);
  const PpRun pack = RunPp(dir.path(), {"p", "NOISE.DAT"});
  EXPECT_EQ(pack.status, 1);
  EXPECT_TRUE(Mentions(pack.err, "NOISE.DAT: It does not compress: unpacking it in place would need")) << pack.err;
  // The refused file is left exactly as it was.
  EXPECT_EQ(ReadBytes(dir / "NOISE.DAT"), noise);
}

}  // namespace
}  // namespace drib
