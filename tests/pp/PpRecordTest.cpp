// The record of unpacked files decides what pp packs again: only what it
// unpacked itself, never through a link out of the folder, and never while
// another run works in the folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <map>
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
using testing::ReadBytes;
using testing::RncSample;
using testing::RunPp;
using testing::TempDir;
using testing::WriteBytes;

bool Mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

Bytes WithJunk(Bytes start) {
  const Bytes junk = testing::MixedBytes(3000, 5);
  start.insert(start.end(), junk.begin(), junk.end());
  return start;
}

// A data folder of files the game reads unpacked, beside one packed file.
std::map<std::string, Bytes> NeverPackedFiles() {
  return {{"TEAM.013", demo::MakeTeamFileBytes(13, 5, 2)},
          {"TEAM.074", demo::MakeTeamFileBytes(74, 8, 3)},
          {"TEAMS.DAT", testing::MixedBytes(5000, 7)},
          {"config.ini", Bytes{'[', 's', ']', '\r', '\n'}}};
}

// Whatever became of the one packed file, the others were never packed and
// never are: a pattern packs only what pp unpacked.
TEST(PpRecord, APatternPacksNothingPpDidNotUnpack) {
  Bytes damagedMethod1 = RncSample("team008.m1.rnc");
  damagedMethod1[500] ^= 0x08;
  const struct {
    const char* what;
    Bytes packed;
    int unpackStatus;
  } cases[] = {
      {"a method pp cannot unpack", WithJunk({'R', 'N', 'C', 3}), 1},
      {"a damaged method-1 file", damagedMethod1, 1},
      {"a sound packed file", RncSample("team008.m1.rnc"), 0},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const std::map<std::string, Bytes> others = NeverPackedFiles();
    for (const auto& [name, bytes] : others) WriteBytes(dir / name, bytes);
    WriteBytes(dir / "TEAM.008", c.packed);

    const PpRun unpack = RunPp(dir.path(), {"u", "*.*"});
    EXPECT_EQ(unpack.status, c.unpackStatus) << c.what << unpack.err;
    const PpRun pack = RunPp(dir.path(), {"p", "*.*"});
    EXPECT_EQ(pack.status, 0) << c.what << pack.err;
    for (const auto& [name, bytes] : others) EXPECT_EQ(ReadBytes(dir / name), bytes) << c.what << ": " << name;
    EXPECT_EQ(ReadBytes(dir / "TEAM.008"), c.packed) << c.what;
    EXPECT_FALSE(fs::exists(dir / "pp-unpacked")) << c.what;
  }
}

// Packing by hand takes the files named.
TEST(PpRecord, NamedFilesArePackedWithoutARecord) {
  TempDir dir;
  const std::map<std::string, Bytes> files = NeverPackedFiles();
  for (const auto& [name, bytes] : files) WriteBytes(dir / name, bytes);
  const PpRun pattern = RunPp(dir.path(), {"p", "*.*"});
  EXPECT_EQ(pattern.status, 0) << pattern.err;
  EXPECT_TRUE(Mentions(pattern.out, "0 packed, 4 left as they were, 0 failed")) << pattern.out;

  const PpRun named = RunPp(dir.path(), {"p", "TEAM.013", "TEAMS.DAT"});
  EXPECT_EQ(named.status, 0) << named.err;
  EXPECT_TRUE(Mentions(named.out, "2 packed, 0 left as they were, 0 failed")) << named.out;
  EXPECT_TRUE(IsRncPacked(ReadBytes(dir / "TEAM.013")));
  EXPECT_EQ(ReadBytes(dir / "TEAM.074"), files.at("TEAM.074"));
}

// Two runs in one folder would each see the other's half-done work: an
// unpack would record the files a pack had just packed. A run finds the
// folder held and leaves it alone.
TEST(PpRecord, LeavesAFolderAnotherRunHoldsAlone) {
  TempDir dir;
  WriteBytes(dir / "TEAM.008", RncSample("team008.m1.rnc"));
  WriteBytes(dir / "TEAM.013", demo::MakeTeamFileBytes(13, 5, 2));
  const int held = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  for (const char* mode : {"u", "p"}) {
    const PpRun run = RunPp(dir.path(), {mode, "*.*"});
    EXPECT_EQ(run.status, 1) << mode;
    EXPECT_EQ(run.err, "pp: .: Another pp is working in this folder; its files are left alone.\n") << mode;
    EXPECT_TRUE(Mentions(run.out, "0 left as they were, 1 failed")) << run.out;
  }
  EXPECT_EQ(ReadBytes(dir / "TEAM.008"), RncSample("team008.m1.rnc"));
  EXPECT_FALSE(fs::exists(dir / "pp-unpacked"));
  close(held);
  EXPECT_EQ(RunPp(dir.path(), {"u", "*.*"}).status, 0) << "free again";
  EXPECT_EQ(ReadBytes(dir / "TEAM.008"), RncSample("team008.bin"));
}

// The record must be a real folder inside the data folder: through a link
// pp would replace or delete files anywhere.
TEST(PpRecord, RefusesARecordThatIsNoRealFolder) {
  const struct {
    const char* what;
    bool link;
    std::string message;
  } cases[] = {
      {"a link to another folder", true,
       "pp: data/pp-unpacked: It is a symbolic link. pp keeps its record of unpacked files only in a real folder "
       "inside the folder of the files, and never follows a link there. The files of its folder are left alone.\n"},
      {"a file", false,
       "pp: data/pp-unpacked: It is not a folder, so it cannot be pp's record of unpacked files. The files of its "
       "folder are left alone.\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "victim");
    const Bytes victim8 = RncSample("team013.m1.rnc"), victim9 = RncSample("mixed.m1.rnc");
    WriteBytes(dir / "victim" / "TEAM.008", victim8);
    WriteBytes(dir / "victim" / "TEAM.009", victim9);
    WriteBytes(dir / "data" / "TEAM.008", RncSample("team008.m1.rnc"));
    WriteBytes(dir / "data" / "TEAM.009", RncSample("team008.bin"));
    if (c.link)
      fs::create_directory_symlink("../victim", dir / "data" / "pp-unpacked");
    else
      WriteBytes(dir / "data" / "pp-unpacked", {'x'});

    for (const char* mode : {"u", "p"}) {
      const PpRun run = RunPp(dir.path(), {mode, "data/*.*"});
      EXPECT_EQ(run.status, 1) << c.what << " " << mode;
      EXPECT_EQ(run.err, c.message) << c.what << " " << mode;
    }
    EXPECT_EQ(ReadBytes(dir / "victim" / "TEAM.008"), victim8) << c.what;
    EXPECT_EQ(ReadBytes(dir / "victim" / "TEAM.009"), victim9) << c.what;
    EXPECT_EQ(ReadBytes(dir / "data" / "TEAM.008"), RncSample("team008.m1.rnc")) << c.what;
    EXPECT_EQ(ReadBytes(dir / "data" / "TEAM.009"), RncSample("team008.bin")) << c.what;
  }
}

// An entry of the record that is a link is replaced as a link, not followed.
TEST(PpRecord, NeverWritesThroughALinkInTheRecord) {
  TempDir dir;
  fs::create_directories(dir / "pp-unpacked");
  const Bytes outside = testing::TextBytes();
  WriteBytes(dir / "outside.txt", outside);
  fs::create_symlink("../outside.txt", dir / "pp-unpacked" / "TEAM.008");
  WriteBytes(dir / "TEAM.008", RncSample("team008.m1.rnc"));

  const PpRun unpack = RunPp(dir.path(), {"u", "TEAM.008"});
  EXPECT_EQ(unpack.status, 0) << unpack.err;
  EXPECT_EQ(ReadBytes(dir / "outside.txt"), outside);
  EXPECT_FALSE(fs::is_symlink(dir / "pp-unpacked" / "TEAM.008"));
  const PpRun pack = RunPp(dir.path(), {"p", "*.*"});
  EXPECT_EQ(pack.status, 0) << pack.err;
  EXPECT_EQ(ReadBytes(dir / "TEAM.008"), RncSample("team008.m1.rnc"));
  EXPECT_EQ(ReadBytes(dir / "outside.txt"), outside);
  EXPECT_FALSE(fs::exists(dir / "pp-unpacked"));
}

// An unpack stopped after it kept a file's original but before it replaced
// the file leaves the file packed and recorded; the pack leaves the file as
// it is and clears the record.
TEST(PpRecord, APackedFileLeftInTheRecordByAStoppedUnpackLeavesIt) {
  TempDir dir;
  fs::create_directories(dir / "pp-unpacked");
  WriteBytes(dir / "pp-unpacked" / "TEAM.008", RncSample("team008.m1.rnc"));
  WriteBytes(dir / "TEAM.008", RncSample("team008.m1.rnc"));
  const PpRun pack = RunPp(dir.path(), {"p", "*.*"});
  EXPECT_EQ(pack.status, 0) << pack.err;
  EXPECT_TRUE(Mentions(pack.out, "0 packed, 1 left as they were, 0 failed")) << pack.out;
  EXPECT_EQ(ReadBytes(dir / "TEAM.008"), RncSample("team008.m1.rnc"));
  EXPECT_FALSE(fs::exists(dir / "pp-unpacked"));
}

// A record that holds no file is no record: one made by hand, or left by an
// unpack stopped between making it and keeping its first original (with
// only the temporary file of that write in it), goes with the next run.
TEST(PpRecord, LeavesNoEmptyRecordBehind) {
  const struct {
    const char* what;
    const char* mode;
    bool abandonedWrite;
  } cases[] = {
      {"made by hand, then a pack", "p", false},
      {"made by hand, then an unpack", "u", false},
      {"left by a stopped unpack, then a pack", "p", true},
      {"left by a stopped unpack, then an unpack", "u", true},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteBytes(dir / "TEAM.013", demo::MakeTeamFileBytes(13, 5, 2));
    fs::create_directories(dir / "pp-unpacked");
    if (c.abandonedWrite) WriteBytes(dir / "pp-unpacked" / "TEAM.008.dribtmp-123456", {'R', 'N'});
    const PpRun run = RunPp(dir.path(), {c.mode, "*.*"});
    EXPECT_EQ(run.status, 0) << c.what << ": " << run.err;
    EXPECT_FALSE(fs::exists(dir / "pp-unpacked")) << c.what;
    EXPECT_EQ(ReadBytes(dir / "TEAM.013"), demo::MakeTeamFileBytes(13, 5, 2)) << c.what;
  }
}

}  // namespace
}  // namespace drib
