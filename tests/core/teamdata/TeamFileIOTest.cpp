/*
 * Checks reading and saving team files on disk through ReadTeamFile and WriteTeamFile, with each
 * case in a fresh TempDir. A read returns the decoded file or an IoError naming the path and a
 * reason. A packed file is only noted, and a file bigger than TeamFile::kMaxFileSize is refused. A
 * save builds its bytes from the file as it was opened, not from what the disk holds now. It keeps
 * permission bits and symbolic links, leaves no temporary file behind, and leaves the old file
 * intact when it fails.
 */
#include <gtest/gtest.h>

#include <filesystem>

#ifndef _WIN32
#endif

#include "core/teamdata/TeamFileIO.h"
#include "demo/DemoData.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace drib {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

TEST(ReadTeamFile, DecodesAPlainFile) {
  TempDir dir;
  WriteBytes(dir / "TEAM.008", demo::MakeTeamFileBytes(8, 3, 1));
  const Expected<TeamFileRead> read = ReadTeamFile(dir / "TEAM.008");
  // The reason is streamed, so a failed read explains itself.
  ASSERT_TRUE(read.ok()) << read.error().reason;
  EXPECT_FALSE(read.value().packed);
  EXPECT_EQ(read.value().file.teamCount(), 3u);
  // Team 1 carries the country number the demo file was made with.
  EXPECT_EQ(read.value().file.teams[1].countryNumber(), 8);
}

TEST(ReadTeamFile, NotesAPackedFileWithoutDecodingIt) {
  TempDir dir;
  // Only the "RNC" start is looked at. The file is not unpacked, so it decodes to no teams.
  WriteBytes(dir / "TEAM.008", {'R', 'N', 'C', 1, 0, 0, 0, 9});
  const Expected<TeamFileRead> read = ReadTeamFile(dir / "TEAM.008");
  ASSERT_TRUE(read.ok());
  EXPECT_TRUE(read.value().packed);
  EXPECT_EQ(read.value().file.teamCount(), 0u);
}

TEST(ReadTeamFile, ReportsAMissingFileOrAFolder) {
  TempDir dir;
  const Expected<TeamFileRead> missing = ReadTeamFile(dir / "TEAM.999");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().reason, "");
  EXPECT_NE(missing.error().path.find("TEAM.999"), std::string::npos);
  // A folder bearing a team file's name is refused, like a missing file.
  fs::create_directory(dir / "TEAM.001");
  EXPECT_FALSE(ReadTeamFile(dir / "TEAM.001").ok());
}

// A file larger than 255 teams is no team file; it is refused unread, however
// large, unless it is packed, which is only noted.
TEST(ReadTeamFile, RefusesAFileLargerThanATeamFileCanBe) {
  TempDir dir;
  WriteBytes(dir / "TEAM.008", demo::MakeTeamFileBytes(8, 255, 1));
  // A size of exactly kMaxFileSize is accepted, while one byte more, or 1 GiB, is refused with the
  // "It is too big" reason. resize_file extends with zero bytes, so only the size can decide the
  // outcome.
  fs::resize_file(dir / "TEAM.008", TeamFile::kMaxFileSize);
  EXPECT_TRUE(ReadTeamFile(dir / "TEAM.008").ok());
  for (const std::uintmax_t size : {std::uintmax_t{TeamFile::kMaxFileSize} + 1, std::uintmax_t{1} << 30}) {
    fs::resize_file(dir / "TEAM.008", size);
    const Expected<TeamFileRead> read = ReadTeamFile(dir / "TEAM.008");
    ASSERT_FALSE(read.ok()) << size;
    EXPECT_NE(read.error().reason.find("It is too big"), std::string::npos) << read.error().reason;
  }
  WriteBytes(dir / "TEAM.013", {'R', 'N', 'C', 1});
  // The same 1 GiB size is accepted when the file starts with "RNC".
  fs::resize_file(dir / "TEAM.013", std::uintmax_t{1} << 30);
  ASSERT_TRUE(ReadTeamFile(dir / "TEAM.013").ok());
  EXPECT_TRUE(ReadTeamFile(dir / "TEAM.013").value().packed);
}

TEST(WriteTeamFile, WritesCountAndRecordsAndKeepsOffsetZeroAndTail) {
  TempDir dir;
  Bytes original = demo::MakeTeamFileBytes(8, 3, 2);
  original[0] = 0x77;
  // Four bytes after the last record must survive the save.
  original.insert(original.end(), {0xDE, 0xAD, 0xBE, 0xEF});
  WriteBytes(dir / "TEAM.008", original);

  TeamFile file = ReadTeamFile(dir / "TEAM.008").value().file;
  file.teams[0].setCoachName("NEW COACH");
  ASSERT_EQ(WriteTeamFile(dir / "TEAM.008", file), std::nullopt);

  const Bytes saved = ReadBytes(dir / "TEAM.008");
  ASSERT_EQ(saved.size(), original.size());
  EXPECT_EQ(saved[0], 0x77);
  EXPECT_EQ(saved[1], 3);
  EXPECT_TRUE(std::equal(saved.end() - 4, saved.end(), original.end() - 4));
  // Counting the changed bytes shows that only the coach name moved: at least one byte changed,
  // and no more than the field's width.
  std::size_t differing = 0;
  for (std::size_t i = 0; i < saved.size(); ++i) differing += saved[i] != original[i];
  EXPECT_GT(differing, 0u);
  EXPECT_LE(differing, TeamRecord::kCoachNameWidth);
  EXPECT_EQ(DecodeTeamFile(saved).teams[0].coachName(), "NEW COACH");
}

// What lies on disk now has no say in a save: offset 0 and the bytes after
// the last record are those the file was opened with, whatever another
// program has made of the file since.
TEST(WriteTeamFile, WritesTheFileAsOpenedWhateverTheDiskHoldsNow) {
  Bytes original = demo::MakeTeamFileBytes(8, 3, 2);
  original[0] = 0x77;
  const Bytes trailer = {0xDE, 0xAD, 0xBE, 0xEF, 0, 1, 2, 3, 4, 5, 6, 0xFF};
  original.insert(original.end(), trailer.begin(), trailer.end());
  const struct {
    const char* what;
    std::optional<Bytes> now;  // none: removed
  } cases[] = {
      {"unchanged", original},
      {"one byte", Bytes{0}},
      {"removed", std::nullopt},
      {"packed", Bytes{'R', 'N', 'C', 1, 0, 0, 0x40, 0, 0, 0, 0x10, 0, 9, 9, 9, 9}},
      {"longer", Bytes(original.size() + 3000, 0x55)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    WriteBytes(dir / "TEAM.008", original);
    TeamFile file = ReadTeamFile(dir / "TEAM.008").value().file;
    file.teams[0].setCoachName("NEW COACH");
    // The expected bytes are computed from the file as it was opened, before the copy on disk is
    // replaced or removed.
    Bytes expected = original;
    EncodeTeamFile(file, expected);
    // Swapping the file for one with no trailer, a packed one or a longer one, or deleting it,
    // must not change what the save writes.
    if (c.now) WriteBytes(dir / "TEAM.008", *c.now);
    else fs::remove(dir / "TEAM.008");
    ASSERT_EQ(WriteTeamFile(dir / "TEAM.008", file), std::nullopt);
    EXPECT_EQ(ReadBytes(dir / "TEAM.008"), expected);
  }
}

TEST(WriteTeamFile, KeepsThePermissionBitsAndLeavesNoTemporaryFile) {
  TempDir dir;
  WriteBytes(dir / "TEAM.013", demo::MakeTeamFileBytes(13, 2, 4));
  // The mode is set to something other than a usual default, so that keeping it is observable.
  fs::permissions(dir / "TEAM.013", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(WriteTeamFile(dir / "TEAM.013", demo::MakeTeamFile(13, 2, 5)), std::nullopt);
  EXPECT_EQ(fs::status(dir / "TEAM.013").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A single entry left in the folder means no temporary file remains.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(WriteTeamFile, RefusesAReadOnlyFileAndLeavesItIntact) {
  TempDir dir;
  const Bytes original = demo::MakeTeamFileBytes(8, 2, 3);
  WriteBytes(dir / "TEAM.008", original);
  // With no write bit for anyone, the save must fail with a reason mentioning "read-only" and
  // leave the bytes as they were.
  fs::permissions(dir / "TEAM.008", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::optional<IoError> error = WriteTeamFile(dir / "TEAM.008", demo::MakeTeamFile(8, 2, 99));
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->reason.find("read-only"), std::string::npos);
  EXPECT_EQ(ReadBytes(dir / "TEAM.008"), original);
}

TEST(WriteTeamFile, CreatesAMissingFileAndReportsAMissingFolder) {
  TempDir dir;
  ASSERT_EQ(WriteTeamFile(dir / "TEAM.074", demo::MakeTeamFile(74, 1, 1)), std::nullopt);
  // A new file gets a zero at offset 0 and one record after the count, which makes 2 + 684 bytes.
  EXPECT_EQ(ReadBytes(dir / "TEAM.074").size(), 2u + 684);
  EXPECT_EQ(ReadBytes(dir / "TEAM.074")[0], 0);
  // A path under a folder that does not exist cannot be saved, and the error carries a non-empty
  // reason.
  const std::optional<IoError> error = WriteTeamFile(dir / "gone" / "TEAM.074", demo::MakeTeamFile(74, 1, 1));
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->reason, "");
}

#ifndef _WIN32
// A file-size limit makes the write fail half-way, as a full disk would.
TEST(WriteTeamFile, AShortWriteReportsWhyAndLeavesTheOldFile) {
  TempDir dir;
  const Bytes original = demo::MakeTeamFileBytes(8, 1, 3);
  WriteBytes(dir / "TEAM.008", original);

  std::optional<IoError> error;
  {
    // The new image of 2 + 3 × 684 = 2054 bytes exceeds the 1000-byte limit, so the write stops
    // part-way. The block confines the limit to this one save.
    const drib::testing::FileSizeLimit limit(1000);
    ASSERT_TRUE(limit.active());
    error = WriteTeamFile(dir / "TEAM.008", demo::MakeTeamFile(8, 3, 7));
  }

  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->reason, "");
  // The original bytes are unchanged, so the failed save did not write into the file in place.
  EXPECT_EQ(ReadBytes(dir / "TEAM.008"), original);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
      << "the temporary file must be removed";
}

TEST(WriteTeamFile, WritesThroughASymbolicLink) {
  TempDir dir;
  WriteBytes(dir / "real.dat", demo::MakeTeamFileBytes(8, 1, 3));
  // TEAM.008 is a link to real.dat. Saving must keep the link and put the new count, 2, into the
  // target.
  fs::create_symlink(dir / "real.dat", dir / "TEAM.008");
  ASSERT_EQ(WriteTeamFile(dir / "TEAM.008", demo::MakeTeamFile(8, 2, 7)), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(dir / "TEAM.008"));
  EXPECT_EQ(ReadBytes(dir / "real.dat")[1], 2);
}
#endif

}  // namespace
}  // namespace drib
