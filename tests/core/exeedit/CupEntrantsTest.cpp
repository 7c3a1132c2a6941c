/*
 * Tests reading and rewriting cup entrant lists in a game executable. Each list is a count byte
 * plus two bytes per entrant, a team file number and a team index. It also tests the table of
 * countries by cup file number, the three-digit team file names, listing teams by index, and
 * reading team files from a scratch folder.
 */
#include <gtest/gtest.h>

#include "core/exeedit/CupEntrants.h"
#include "core/exeedit/ScratchTeamFile.h"
#include "demo/DemoData.h"
#include "demo/MixedData.h"
#include "support/TempDir.h"

namespace drib::exe {
namespace {

using drib::testing::ReadBytes;
using drib::testing::TempDir;
using drib::testing::WriteBytes;

// File names always use three zero-padded digits.
TEST(TeamFileNameOfNumber, UsesThreeDigits) {
  EXPECT_EQ(TeamFileNameOfNumber(5), "TEAM.005");
  EXPECT_EQ(TeamFileNameOfNumber(42), "TEAM.042");
  EXPECT_EQ(TeamFileNameOfNumber(100), "TEAM.100");
}

// The list is indexed by file number and has 86 entries; an empty name marks a number with no
// country.
TEST(CupFileCountries, HasEightySixEntriesWithTheKnownGaps) {
  const std::vector<std::string> countries = CupFileCountries();
  ASSERT_EQ(countries.size(), 86u);
  std::vector<int> empty;
  for (int f = 0; f < 86; ++f)
    if (countries[static_cast<std::size_t>(f)].empty()) empty.push_back(f);
  EXPECT_EQ(empty, (std::vector<int>{9, 52, 53, 54, 56, 58, 61, 63, 68}));
  EXPECT_EQ(countries[13], "FRANCE");
  EXPECT_EQ(countries[8], "ENGLAND");
}

// Fixture: an Amiga executable of mixed bytes that reaches 64 bytes past the last cup position, so
// every list fits. The uefa list is given a count of 3 and three entrants.
struct AmigaExecutable : ::testing::Test {
  TempDir dir;
  std::filesystem::path path = dir / "DRIB2";
  Bytes original = demo::MixedBytes(LastCupPosition(Edition::Amiga) + 64, 5);
  CupPositions uefa = *CupLocations[2].amiga;
  void SetUp() override {
    original[OffsetOf(uefa.count)] = 3;
    // Pairs of file number and team index: (8, 0), (13, 4), (42, 1).
    const Bytes list = {8, 0, 13, 4, 42, 1};
    std::copy(list.begin(), list.end(), original.begin() + OffsetOf(uefa.list));
    WriteBytes(path, original);
  }
};

TEST_F(AmigaExecutable, ReadsTheCountedEntrantsAndWritesOnlyTheList) {
  ExecutableFile file = std::move(ExecutableFile::Open(path, ExecutableFile::Access::ReadWrite, 1)).value();
  std::vector<CupEntrant> entrants = ReadCupEntrants(file, uefa).value();
  ASSERT_EQ(entrants.size(), 3u);
  EXPECT_EQ(entrants[1].fileNumber, 13);
  EXPECT_EQ(entrants[1].teamIndex, 4);
  entrants[1] = {13, 2};
  // A false result means the write succeeded.
  ASSERT_FALSE(WriteCupEntrants(file, uefa, entrants));
  file.Close();
  Bytes expected = original;
  // Entrant 1's team index lives at list offset 1 * 2 + 1 = 3, and the count and every other byte
  // stay as they were.
  expected[OffsetOf(uefa.list) + 3] = 2;
  EXPECT_EQ(ReadBytes(path), expected);
}

TEST_F(AmigaExecutable, AListThatRunsPastTheEndIsRefused) {
  // The last cup's list starts close to the end: a count of 255 does not fit.
  const CupPositions euro = *CupLocations[4].amiga;
  // The file ends 10 bytes after the euro list starts: 255 entrants need 510 bytes and are
  // refused, while 5 entrants need exactly 10 and are read.
  original.resize(OffsetOf(euro.list) + 10);
  original[OffsetOf(euro.count)] = 255;
  WriteBytes(path, original);
  ExecutableFile file = std::move(ExecutableFile::Open(path, ExecutableFile::Access::Read, 1)).value();
  EXPECT_FALSE(ReadCupEntrants(file, euro).ok());
  original[OffsetOf(euro.count)] = 5;
  WriteBytes(path, original);
  ExecutableFile again = std::move(ExecutableFile::Open(path, ExecutableFile::Access::Read, 1)).value();
  EXPECT_EQ(ReadCupEntrants(again, euro).value().size(), 5u);
}

TEST(TeamNamesWithIndex, ListsEveryTeamWithTheIndexInFileOrder) {
  TeamFile file = demo::MakeTeamFile(13, 4, 3);
  // The teams get indexes 0, 1, 2 and 1, so index 1 matches teams 1 and 3 in file order and index
  // 9 matches none.
  for (std::size_t i = 0; i < 4; ++i) file.teams[i].setTeamIndex(i == 3 ? 1 : static_cast<std::uint8_t>(i));
  const auto names = TeamNamesWithIndex(file, 1);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], file.teams[1].teamName());
  EXPECT_EQ(names[1], file.teams[3].teamName());
  EXPECT_TRUE(TeamNamesWithIndex(file, 9).empty());
}

TEST(ReadScratchTeamFile, FindsTheFileRegardlessOfCaseAndTellsWhyNoTeamsCame) {
  TempDir dir;
  // The file is stored in lowercase but asked for as TEAM.013, so the lookup ignores case.
  WriteBytes(dir / "team.013", demo::MakeTeamFileBytes(13, 3, 1));
  // A short file starting with the bytes R, N, C is reported as Packed rather than read as teams.
  WriteBytes(dir / "TEAM.008", {'R', 'N', 'C', 1, 0});
  const ScratchTeamFile france = ReadScratchTeamFile(dir.path(), "TEAM.013");
  ASSERT_TRUE(france.ok());
  EXPECT_EQ(france.file.teamCount(), 3u);
  EXPECT_EQ(ReadScratchTeamFile(dir.path(), "TEAM.008").state, ScratchTeamFile::State::Packed);
  EXPECT_EQ(ReadScratchTeamFile(dir.path(), "TEAM.042").state, ScratchTeamFile::State::Missing);
  // A missing file's text is its name followed by "missing".
  EXPECT_EQ(UnavailableText("TEAM.042", ScratchTeamFile::State::Missing), "TEAM.042 missing");
}

}  // namespace
}  // namespace drib::exe
