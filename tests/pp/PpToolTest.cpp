/*
 * Runs the built pp program against a data folder made up of four packed samples, three files that
 * were never packed and one subfolder. The fixture keeps in originals_ the bytes each file must
 * hold once it is unpacked, and ExpectOriginals compares the folder against them. Each test runs
 * pp in the folder, with a pattern or with named files, then checks the exit status, the summary
 * line on stdout, the message on stderr and the file bytes. Snapshot records every entry under a
 * folder, so a test can show that an unpack followed by a pack restores the folder byte for byte.
 */
#include <gtest/gtest.h>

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

void MakeReadOnly(const fs::path& path) {
  // Removes every write bit and keeps the read bits, so pp can still read the file but is expected
  // to report it as read-only.
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

bool Mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A data folder as the Amiga edition leaves it: some files packed by the
// reference packer in either method, some never packed, and a subfolder.
class PpDataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::map<std::string, std::string> packedSamples = {
        {"TEAM.008", "team008.m1"}, {"TEAM.013", "team013.m2"}, {"MIXED", "mixed.m1"}, {"ZEROS.DAT", "zeros.m2"}};
    for (const auto& [name, sample] : packedSamples) {
      WriteBytes(dir_ / name, RncSample(sample + ".rnc"));
      // The part before the first dot names the unpacked sample, so "team008.m1" expects
      // "team008.bin" and every method of one sample unpacks to the same bytes.
      originals_[name] = RncSample(sample.substr(0, sample.find('.')) + ".bin");
    }
    originals_["TEAM.001"] = demo::MakeTeamFileBytes(1, 40, 11);
    originals_["notes.txt"] = testing::TextBytes();
    originals_["EMPTY"] = {};
    for (const char* name : {"TEAM.001", "notes.txt", "EMPTY"}) WriteBytes(dir_ / name, originals_[name]);
    fs::create_directory(dir_ / "SUB.DIR");
  }

  void ExpectOriginals() {
    for (const auto& [name, bytes] : originals_) EXPECT_EQ(ReadBytes(dir_ / name), bytes) << name;
  }

  TempDir dir_;
  std::map<std::string, Bytes> originals_;
};

// Every file and folder of the folder, with the bytes of each file.
std::map<std::string, Bytes> Snapshot(const fs::path& folder) {
  std::map<std::string, Bytes> entries;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    entries[fs::relative(entry.path(), folder).string()] = entry.is_regular_file() ? ReadBytes(entry.path()) : Bytes{};
  return entries;
}

// As the editor does it when the data folder is the program folder: unpack
// everything, later pack again what was unpacked, and nothing else.
TEST_F(PpDataFolder, UnpackThenPackGivesBackTheFolderByteForByte) {
  // This copy is only data in the folder, because the runs here start the built program; it is
  // therefore counted among the files left as they were.
  fs::copy_file(DRIB_PP_EXECUTABLE, dir_ / "pp");
  WriteBytes(dir_ / "kitsO.bmp", Bytes{'B', 'M', 1, 2, 3, 0, 0, 9});
  testing::WriteText(dir_ / "config.ini", "[settings]\r\nFILEPATH=C:\\GAME\r\n");
  const std::map<std::string, Bytes> before = Snapshot(dir_.path());

  const PpRun unpack = RunPp(dir_.path(), {"u", "*.*"});
  EXPECT_EQ(unpack.status, 0) << unpack.err;
  EXPECT_EQ(unpack.err, "");
  EXPECT_TRUE(Mentions(unpack.out, "Unpacked TEAM.013: 2029 -> 3422 bytes")) << unpack.out;
  // Ten files are counted, the four packed ones plus TEAM.001, notes.txt, EMPTY, pp, kitsO.bmp and
  // config.ini. MIXED, EMPTY and pp have no dot yet match "*.*", and SUB.DIR matches but is not
  // counted.
  EXPECT_TRUE(Mentions(unpack.out, "4 unpacked, 6 left as they were, 0 failed")) << unpack.out;
  ExpectOriginals();

  const PpRun pack = RunPp(dir_.path(), {"p", "*.*"});
  EXPECT_EQ(pack.status, 0) << pack.err;
  EXPECT_TRUE(Mentions(pack.out, "4 packed, 6 left as they were, 0 failed")) << pack.out;
  // The packed bytes must match the reference packer's exactly, and the record folder must be
  // gone.
  EXPECT_EQ(Snapshot(dir_.path()), before) << "the record is gone as well";
}

// A file edited after unpacking is packed anew, and unpacks to the edit.
TEST_F(PpDataFolder, PacksAFileChangedSinceItWasUnpackedAnew) {
  ASSERT_EQ(RunPp(dir_.path(), {"u", "*.*"}).status, 0);
  Bytes edited = originals_["TEAM.013"];
  // Flipping one bit makes the file differ from what pp unpacked, so the pack has to produce new
  // bytes for it.
  edited[100] ^= 0x20;
  WriteBytes(dir_ / "TEAM.013", edited);

  const PpRun pack = RunPp(dir_.path(), {"p", "*.*"});
  EXPECT_EQ(pack.status, 0) << pack.err;
  // An unchanged file gets its original packed bytes back, not a fresh packing.
  EXPECT_EQ(ReadBytes(dir_ / "TEAM.008"), RncSample("team008.m1.rnc"));
  const Bytes packed = ReadBytes(dir_ / "TEAM.013");
  // The file was unpacked from a method-2 sample, yet it is packed anew with method 1.
  EXPECT_TRUE(IsRncPacked(packed) && packed[3] == 1);
  EXPECT_EQ(ReadBytes(dir_ / "TEAM.001"), originals_["TEAM.001"]) << "never unpacked, so not packed";

  ASSERT_EQ(RunPp(dir_.path(), {"u", "TEAM.013"}).status, 0);
  EXPECT_EQ(ReadBytes(dir_ / "TEAM.013"), edited);
}

TEST_F(PpDataFolder, NeverPacksItsOwnProgram) {
  const fs::path own = dir_ / "pp";
  fs::copy_file(DRIB_PP_EXECUTABLE, own);
  const Bytes program = ReadBytes(own);

  // Running the copy itself means pp must recognise its own program file in the folder.
  ASSERT_EQ(RunPp(dir_.path(), {"u", "*.*"}, own).status, 0);
  const PpRun pack = RunPp(dir_.path(), {"p", "*.*"}, own);
  EXPECT_EQ(pack.status, 0) << pack.err;
  // Seven files are counted here, not eight as in the first test, because the running program is
  // not counted as a file left as it was.
  EXPECT_TRUE(Mentions(pack.out, "4 packed, 3 left as they were, 0 failed")) << pack.out;
  const PpRun named = RunPp(dir_.path(), {"p", "pp"}, own);
  EXPECT_NE(named.status, 0);
  // Naming itself directly is an error, unlike the pattern run, which skips it silently.
  EXPECT_TRUE(Mentions(named.err, "pp: It is pp itself, which pp never packs.")) << named.err;
  EXPECT_EQ(ReadBytes(own), program);
  EXPECT_EQ(RunPp(dir_.path(), {"u", "*.*"}, own).status, 0) << "still runs";
}

TEST_F(PpDataFolder, ReportsDamagedFilesLeavesThemUntouchedAndUnpacksTheRest) {
  Bytes truncated = RncSample("mixed.m1.rnc");
  // Cutting 100 bytes makes the file shorter than its header states, which is reported as
  // truncation.
  truncated.resize(truncated.size() - 100);
  Bytes corrupted = RncSample("team008.m1.rnc");
  corrupted[500] ^= 0x08;
  WriteBytes(dir_ / "CUT.RNC", truncated);
  WriteBytes(dir_ / "BAD.RNC", corrupted);

  const PpRun run = RunPp(dir_.path(), {"u", "*.*"});
  EXPECT_NE(run.status, 0);
  EXPECT_TRUE(Mentions(run.err, "CUT.RNC: It is truncated")) << run.err;
  EXPECT_TRUE(Mentions(run.err, "BAD.RNC: It is damaged")) << run.err;
  // The two damaged files fail, while the four good packed files are still unpacked and TEAM.001,
  // notes.txt and EMPTY stay as they were.
  EXPECT_TRUE(Mentions(run.out, "4 unpacked, 3 left as they were, 2 failed")) << run.out;
  EXPECT_EQ(ReadBytes(dir_ / "CUT.RNC"), truncated);
  EXPECT_EQ(ReadBytes(dir_ / "BAD.RNC"), corrupted);
  ExpectOriginals();
}

TEST_F(PpDataFolder, ReportsReadOnlyFilesAndLeavesThemAlone) {
  const Bytes packed = ReadBytes(dir_ / "TEAM.008");
  MakeReadOnly(dir_ / "TEAM.008");
  // A read-only file is refused in both directions and keeps its bytes.
  const PpRun unpack = RunPp(dir_.path(), {"u", "TEAM.008"});
  EXPECT_NE(unpack.status, 0);
  EXPECT_TRUE(Mentions(unpack.err, "TEAM.008: The file is read-only.")) << unpack.err;
  EXPECT_EQ(ReadBytes(dir_ / "TEAM.008"), packed);

  MakeReadOnly(dir_ / "TEAM.001");
  const PpRun pack = RunPp(dir_.path(), {"p", "TEAM.001"});
  EXPECT_NE(pack.status, 0);
  EXPECT_TRUE(Mentions(pack.err, "TEAM.001: The file is read-only.")) << pack.err;
  EXPECT_EQ(ReadBytes(dir_ / "TEAM.001"), originals_["TEAM.001"]);
}

TEST(Pp, UnpacksOneFileGivenByAPathWithSpaces) {
  TempDir dir;
  fs::create_directories(dir / "My Amiga" / "data disk");
  const fs::path file = dir / "My Amiga" / "data disk" / "TEAM 008.RNC";
  WriteBytes(file, RncSample("team008.m1.rnc"));
  WriteBytes(dir / "My Amiga" / "data disk" / "TEAM.013", RncSample("team013.m1.rnc"));

  // An absolute path with spaces, passed as one argument, unpacks only that file and leaves the
  // packed neighbour alone.
  const PpRun absolute = RunPp(dir.path(), {"u", file.string()});
  EXPECT_EQ(absolute.status, 0) << absolute.err;
  EXPECT_EQ(ReadBytes(file), RncSample("team008.bin"));
  EXPECT_EQ(ReadBytes(dir / "My Amiga" / "data disk" / "TEAM.013"), RncSample("team013.m1.rnc")) << "only the one file";

  const PpRun relative = RunPp(dir / "My Amiga", {"p", "data disk/TEAM 008.RNC"});
  EXPECT_EQ(relative.status, 0) << relative.err;
  // The summary echoes the path exactly as it was given, relative to the working folder.
  EXPECT_TRUE(Mentions(relative.out, "Packed data disk/TEAM 008.RNC")) << relative.out;
  EXPECT_TRUE(IsRncPacked(ReadBytes(file)));
}

TEST(Pp, ReportsAMissingFile) {
  TempDir dir;
  const PpRun run = RunPp(dir.path(), {"u", "TEAM.099"});
  EXPECT_NE(run.status, 0);
  EXPECT_TRUE(Mentions(run.err, "TEAM.099: No such file.")) << run.err;
}

TEST(Pp, PrintsUsageOnMissingOrWrongArguments) {
  TempDir dir;
  // The wrong argument lists are: no arguments, a mode without a file, an unknown mode letter, a
  // whole word as the mode, and a pattern without a mode.
  const std::vector<std::vector<std::string>> wrong = {{}, {"u"}, {"x", "*.*"}, {"unpack", "*.*"}, {"*.*"}};
  for (const std::vector<std::string>& args : wrong) {
    const PpRun run = RunPp(dir.path(), args);
    EXPECT_NE(run.status, 0) << args.size();
    EXPECT_TRUE(run.err.starts_with("pp: ")) << run.err;
    EXPECT_TRUE(Mentions(run.err, "see pp --help")) << run.err;
  }
}

}  // namespace
}  // namespace drib
