/*
 * Checks reading, editing and writing a league settings record, and the text helpers around it. A
 * record is a 14-byte header followed by a block whose length is chosen by the divisions byte at
 * header index 9. ReadLeagueRecord reads both parts. ApplyBoxes checks the editor's text boxes and
 * either stores them in the record or returns a refusal naming the first bad box.
 * WriteLeagueRecord then writes the header and block back in place. The PcExecutable fixture
 * writes a PC-sized file with Albania's record at 1362229, and lets a test overwrite bytes before
 * opening.
 */
#include <gtest/gtest.h>

#include "core/exeedit/LeagueSettings.h"
#include "demo/MixedData.h"
#include "support/TempDir.h"

namespace drib::exe {
namespace {

using drib::testing::ReadBytes;
using drib::testing::TempDir;
using drib::testing::WriteBytes;
using Record = LeagueSettingsRecord;

const LeagueAddress& Albania() { return LeagueAddressTable[0]; }

// A PC executable just long enough for every league record and season byte.
struct PcExecutable : ::testing::Test {
  TempDir dir;
  std::filesystem::path path = dir / "drb.exe";
  // The file ends exactly at LastLeaguePosition for the PC, so every record and season byte fits
  // with nothing to spare.
  Bytes original = demo::MixedBytes(LastLeaguePosition(Edition::Pc), 11);
  Position albania = 1362229;

  void SetUp() override { WriteBytes(path, original); }
  // Updates the expected bytes and the file together, so expectations always match what is on
  // disk.
  void PutAt(Position position, const Bytes& bytes) {
    std::copy(bytes.begin(), bytes.end(), original.begin() + OffsetOf(position));
    WriteBytes(path, original);
  }
  // Open asks for only one byte, so record reads and writes must check their own ranges.
  ExecutableFile Open() { return std::move(ExecutableFile::Open(path, ExecutableFile::Access::ReadWrite, 1)).value(); }
};

TEST_F(PcExecutable, ReadsTheHeaderAndTheBlockTheDivisionsByteSelects) {
  // Header index 9 holds the divisions byte, here 3, which selects a 13-byte block.
  const Bytes header = {1, 2, 3, 12, 40, 5, 6, 7, 8, 3, 30, 3, 0x35, 18};
  PutAt(albania, header);
  ExecutableFile file = Open();
  const Record record = ReadLeagueRecord(file, Albania(), Edition::Pc).value();
  EXPECT_EQ(Bytes(record.header.begin(), record.header.end()), header);
  ASSERT_EQ(record.block.size(), 13u);
  // The block is the 13 bytes right after the header, at albania + 14 to albania + 26.
  EXPECT_EQ(record.block, Bytes(original.begin() + OffsetOf(albania + 14), original.begin() + OffsetOf(albania + 27)));
  // at() indexes the header and block as one sequence, so at(13) is the last header byte, 18.
  // Holds is true at 26, the last index of the two together (14 + 13 - 1), and false at 31.
  EXPECT_EQ(record.at(13), 18);
  EXPECT_TRUE(record.Holds(26));
  EXPECT_FALSE(record.Holds(31));
}

TEST_F(PcExecutable, SavingWritesHeaderThenBlockAndNothingElse) {
  struct Case {
    std::uint8_t divisions;
    std::size_t written;
  };
  // Divisions 2, 3 and 4 write 21, 27 and 33 bytes, which is a block of 6 bytes per extra division
  // plus one. Divisions 0, 1 and 7 write the header alone.
  for (const Case c : {Case{1, 14}, Case{0, 14}, Case{7, 14}, Case{2, 21}, Case{3, 27}, Case{4, 33}}) {
    PutAt(albania, {1, 2, 3, 12, 40, 5, 6, 7, 8, c.divisions, 30, 3, 0x35, 18});
    ExecutableFile file = Open();
    Record record = ReadLeagueRecord(file, Albania(), Edition::Pc).value();
    // Month entries become 8 times their number, so 2 gives 16 and 4 gives 32. Substitutes 4 and
    // maximum 5 become the hex digits of 0x45.
    LeagueBoxes boxes{.startMonthEntry = 2,
                      .endMonthEntry = 4,
                      .matches = "38",
                      .pointsPerWin = "2",
                      .substitutes = "4",
                      .maxSubstitutes = "5",
                      .teams = {"20", "21", "22", "23"},
                      .promotion = {"3", "4", "5", "6"}};
    ASSERT_FALSE(ApplyBoxes(record, boxes));
    ASSERT_FALSE(WriteLeagueRecord(file, Albania(), Edition::Pc, record));
    file.Close();

    Bytes expected = original;
    // Only offsets below the written length may change. With divisions 2, for example, offset 25
    // and beyond keep their original bytes.
    const auto put = [&](std::size_t offset, std::uint8_t value) {
      if (offset < c.written) expected[OffsetOf(albania) + offset] = value;
    };
    // The header takes the months at offsets 3 and 4, matches at 10, points at 11, substitutes at
    // 12 and the first division's teams at 13. The block takes promotion and team counts in pairs
    // six bytes apart.
    put(3, 16), put(4, 32), put(10, 38), put(11, 2), put(12, 0x45), put(13, 20);
    put(16, 3), put(19, 21), put(20, 4), put(25, 22), put(26, 5), put(31, 23), put(32, 6);
    EXPECT_EQ(ReadBytes(path), expected) << "divisions " << int{c.divisions};
    // The next case starts from the original file again.
    WriteBytes(path, original);
  }
}

TEST_F(PcExecutable, TheLastRecordMustFitTheFile) {
  // A file that ends exactly at LastLeaguePosition passes the ReadWrite check.
  EXPECT_TRUE(CheckExecutable(path, ExecutableFile::Access::ReadWrite, LastLeaguePosition(Edition::Pc)) ==
              std::nullopt);
  EXPECT_EQ(LastLeaguePosition(Edition::Pc), static_cast<Position>(0x14d22b + 20));
  EXPECT_EQ(LastLeaguePosition(Edition::Amiga), 328799u + 20);
}

TEST(ApplyBoxes, RefusesABadBoxByNameAndLeavesTheRecordAlone) {
  Record record;
  // With divisions 2 the block has 7 bytes, all set to 9.
  record.header = {1, 2, 3, 12, 40, 5, 6, 7, 8, 2, 30, 3, 0x35, 18};
  record.block = Bytes(7, 9);
  const Record before = record;
  // teams[2] and teams[3] are "x" and empty, yet the boxes pass, because the record has only two
  // divisions.
  const LeagueBoxes good{.matches = "38",
                         .pointsPerWin = "3",
                         .substitutes = "3",
                         .maxSubstitutes = "5",
                         .teams = {"20", "20", "x", ""},
                         .promotion = {"3", "3", "", ""}};
  struct Case {
    const char* box;
    void (*spoil)(LeagueBoxes&);
  };
  const Case cases[] = {
      {"Number Of Matches", [](LeagueBoxes& b) { b.matches = "256"; }},
      {"Points Per Win", [](LeagueBoxes& b) { b.pointsPerWin = "-1"; }},
      {"Points Per Win", [](LeagueBoxes& b) { b.pointsPerWin = ""; }},
      {"PREMIERE", [](LeagueBoxes& b) { b.teams[0] = "1.5"; }},
      {"FIRST", [](LeagueBoxes& b) { b.teams[1] = "abc"; }},
      {"Relegate", [](LeagueBoxes& b) { b.promotion[0] = "1000"; }},
      {"Number of Subs", [](LeagueBoxes& b) { b.substitutes = "G"; }},
      {"Max Subs", [](LeagueBoxes& b) { b.maxSubstitutes = "10"; }},
      {"Starting Month", [](LeagueBoxes& b) { b.startMonthEntry = 32; }},
      {"End Month", [](LeagueBoxes& b) { b.endMonthEntry = 12; }},
  };
  // Each case spoils one box of the good set. The refusal must name that box and the record must
  // be unchanged, which shows every check runs before anything is stored.
  for (const Case& c : cases) {
    LeagueBoxes boxes = good;
    c.spoil(boxes);
    const auto refusal = ApplyBoxes(record, boxes);
    ASSERT_TRUE(refusal) << c.box;
    EXPECT_NE(refusal->find(c.box), std::string::npos) << *refusal;
    EXPECT_EQ(record.header, before.header);
    EXPECT_EQ(record.block, before.block);
  }
  // Boxes of divisions the record does not have are neither checked nor written.
  ASSERT_FALSE(ApplyBoxes(record, good));
  // Substitutes 3 and maximum 5 give 0x35, the same as before. Block index 2 takes promotion 3,
  // index 5 takes teams 20, index 6 takes the second promotion 3, and the other bytes stay 9.
  EXPECT_EQ(record.header[12], 0x35);
  EXPECT_EQ(record.block, (Bytes{9, 9, 3, 9, 9, 20, 3}));
}

TEST(MonthEntryOfByte, RoundsHalvesToEvenAndRefusesWhatTheListCannotShow) {
  struct Case {
    int value, entries, entry;  // -1: no entry
  };
  // A byte divided by 8, with halves rounded to even, gives the entry. So 12 (1.5) and 20 (2.5)
  // both give 2, and 28 (3.5) gives 4. 252 would round to 32 and gives no entry, and with 12
  // entries, 92 rounds to 12, outside the list.
  for (const Case c :
       {Case{0, 36, 0}, Case{12, 36, 2}, Case{20, 36, 2}, Case{16, 36, 2}, Case{28, 36, 4}, Case{251, 36, 31},
        Case{252, 36, -1}, Case{88, 12, 11}, Case{91, 12, 11}, Case{92, 12, -1}, Case{255, 12, -1}}) {
    const auto entry = MonthEntryOfByte(static_cast<std::uint8_t>(c.value), c.entries);
    EXPECT_EQ(entry.value_or(-1), c.entry) << c.value;
  }
  EXPECT_EQ(MonthByteOfEntry(2), 16);
  EXPECT_EQ(MonthByteOfEntry(31), 248);
  // Entry 32 would need byte 256, which does not fit in a byte.
  EXPECT_FALSE(MonthByteOfEntry(32));
}

TEST(SubstituteDigits, AreUpperCaseHexadecimal) {
  // Each function gives one upper-case hex digit of its byte, high or low. For example, 0xFA gives
  // F and A.
  EXPECT_EQ(HighDigit(0x35) + LowDigit(0x35), "35");
  EXPECT_EQ(HighDigit(0x0B) + LowDigit(0x0B), "0B");
  EXPECT_EQ(HighDigit(0xFA) + LowDigit(0xFA), "FA");
}

TEST(SeasonBytes, FollowTheFirstYear) {
  const SeasonWrite write = SeasonBytes("05", "06");
  ASSERT_TRUE(write.refusal.empty());
  // For years 05 and 06 the four bytes are the first year minus one (4), the first year (5), 0xD0
  // plus the first year (213 = 0xD5) and the second year (6).
  const std::pair<Position, int> expected[] = {{734203, 4}, {756687, 5}, {834733, 213}, {834742, 6}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(write.bytes[i].position, expected[i].first);
    EXPECT_EQ(write.bytes[i].value, expected[i].second);
  }
  // First year 9 gives 0xD9 as the third byte.
  EXPECT_EQ(SeasonBytes("9", "255").bytes[2].value, 0xD9);
  // First years 0 and 10 are refused, as are empty boxes and a second year of 256.
  for (auto [first, second] : {std::pair{"0", "06"}, {"10", "11"}, {"", "06"}, {"05", "256"}, {"05", ""}})
    EXPECT_FALSE(SeasonBytes(first, second).refusal.empty()) << first << " / " << second;
}

TEST(SeasonBoxText, ShowsTwoDigitsAtLeast) {
  EXPECT_EQ(SeasonBoxText(5), "05");
  EXPECT_EQ(SeasonBoxText(0), "00");
  EXPECT_EQ(SeasonBoxText(10), "10");
  // Numbers are padded to two digits only, so 213 keeps all three.
  EXPECT_EQ(SeasonBoxText(213), "213");
}

TEST(IsNumberText, AcceptsNumbersOnly) {
  // A sign and one decimal point are accepted. An empty string, a lone sign or point, letters, two
  // points and a leading space are not.
  for (const char* number : {"5", "05", "-1", "+3", "1.5", "12"}) EXPECT_TRUE(IsNumberText(number)) << number;
  for (const char* other : {"", "-", ".", "a", "1a", "1.2.3", " 1"}) EXPECT_FALSE(IsNumberText(other)) << other;
}

TEST(AnchorText, ShowsDecimalAndUpperCaseHexadecimal) {
  // Albania's anchors in decimal and hex: 1362241 is 14C941, and 326517 is 4FB75.
  EXPECT_EQ(AnchorText(Albania(), Edition::Pc), "1362241 / 14C941");
  EXPECT_EQ(AnchorText(Albania(), Edition::Amiga), "326517 / 4FB75");
}

TEST(CompareTeamCounts, ListsEachDivisionThatDiffers) {
  Record record;
  // Header index 13 holds the first division's team count and block index 5 the second's. With
  // divisions 2, the third and fourth counts are 0.
  record.header[13] = 20;
  record.header[9] = 2;
  record.block = Bytes(7, 0);
  record.block[5] = 24;
  EXPECT_EQ(ExecutableTeamCounts(record), (std::array<int, 4>{20, 24, 0, 0}));
  // Only divisions whose counts differ get a line. Each line is the country name, two spaces, the
  // count, D and the zero-based division. Here division 0 compares 20 with 18, and division 3
  // compares 0 with 2.
  const auto lines = CompareTeamCounts("ENGLAND", {20, 24, 0, 0}, {18, 24, 0, 2});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].executable, "ENGLAND  20D0");
  EXPECT_EQ(lines[0].data, "ENGLAND  18D0");
  EXPECT_EQ(lines[1].executable, "ENGLAND  0D3");
  EXPECT_EQ(lines[1].data, "ENGLAND  2D3");
  EXPECT_TRUE(CompareTeamCounts("WALES", {1, 2, 3, 4}, {1, 2, 3, 4}).empty());
}

}  // namespace
}  // namespace drib::exe
