/*
 * Covers ScanNames, which reads league names from four regions of an executable image, together
 * with LastScannedPosition, UpperCaseTyped and ReplacementName. Most regions hold names split by
 * separator bytes. A ThreeCharacterCodes region is cut into three-byte codes, and the last region
 * also splits at a full stop. SmallImage builds a 200-byte image in which region 1 is under test,
 * and each LeagueName carries its bytes and the position of its first byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/exeedit/LeagueNames.h"

namespace drib::exe {
namespace {

// Turns text into raw bytes so it can be compared with scanned names.
Bytes B(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Converts scanned names to strings so results compare as readable text.
std::vector<std::string> Texts(const std::vector<LeagueName>& names) {
  std::vector<std::string> texts;
  for (const LeagueName& name : names) texts.emplace_back(name.bytes.begin(), name.bytes.end());
  return texts;
}

// A small image whose region 1 is the one under test; the other three are
// single zero bytes, which end names but add none.
struct SmallImage {
  Bytes bytes = Bytes(200, 0);
  NameRegions regions = {{{RegionKind::SeparatedNames, 11, 11},
                          {RegionKind::SeparatedNames, 190, 190},
                          {RegionKind::SeparatedNames, 192, 192},
                          {RegionKind::SeparatedNames, 194, 194}}};
  SmallImage(Position first, const Bytes& run) {
    // Region 1 covers exactly the run. For example, 8 bytes placed at 11 span positions 11 to 18.
    regions[0] = {RegionKind::SeparatedNames, first, static_cast<Position>(first + run.size() - 1)};
    std::copy(run.begin(), run.end(), bytes.begin() + OffsetOf(first));
  }
  // A window starting at 1 matches OffsetOf, so position p is bytes[p - 1].
  std::vector<LeagueName> Scan() const { return ScanNames(ByteWindow{1, bytes}, regions); }
};

TEST(ScanNames, ARunOfSeparatorsEndsANameOnce) {
  // The two zeros and the trailing 255 each end at most one name. ABC starts at 11 and DE at 16,
  // which is 11 + 5.
  const std::vector<LeagueName> names = SmallImage(11, {'A', 'B', 'C', 0, 0, 'D', 'E', 255}).Scan();
  ASSERT_EQ(Texts(names), (std::vector<std::string>{"ABC", "DE"}));
  EXPECT_EQ(names[0].position, 11u);
  EXPECT_EQ(names[1].position, 16u);
}

TEST(ScanNames, ARegionThatBeginsWithASeparatorLeavesTheFirstEntryEmpty) {
  const std::vector<LeagueName> names = SmallImage(11, {5, 'X', 'Y', 0}).Scan();
  ASSERT_EQ(Texts(names), (std::vector<std::string>{"", "XY"}));
  // The empty first entry has position 0, and XY starts at 12, just after the separator byte 5.
  EXPECT_EQ(names[0].position, 0u);
  EXPECT_EQ(names[1].position, 12u);
}

TEST(ScanNames, TheByteAfterARegionIsExaminedToo) {
  SmallImage image(11, {'A', 0, 'B'});
  // The run ends at 13, and position 14 lies just past region 1. Its 'C' joins the name B, so each
  // region is read one byte beyond its end.
  image.bytes[OffsetOf(14)] = 'C';
  EXPECT_EQ(Texts(image.Scan()), (std::vector<std::string>{"A", "BC"}));
}

TEST(ScanNames, OnlyTheLastRegionTakesAFullStopForASeparator) {
  SmallImage image(11, B("N. IR"));
  // Region 1 holds "N. IR" and the last region, 21 to 26, holds "N. IRL". Only the last region
  // splits at the full stop, into "N" and " IRL", and the second part starts at 23.
  image.regions[3] = {RegionKind::SeparatedNamesOrFullStop, 21, 26};
  const Bytes last = B("N. IRL");
  std::copy(last.begin(), last.end(), image.bytes.begin() + OffsetOf(21));
  const std::vector<LeagueName> names = image.Scan();
  // Regions 2 and 3 each end a name with their zero byte, leaving two empty entries.
  EXPECT_EQ(Texts(names), (std::vector<std::string>{"N. IR", "", "", "N", " IRL"}));
  EXPECT_EQ(names[4].position, 23u);
}

// Region 2 with the sizes of the two executables: 460 bytes on the PC, 459 on the Amiga.
struct CodeRegionCase {
  const char* edition;
  Position first, last;
  std::size_t codesCut;  // complete codes before region 3
};

class CodeRegion : public ::testing::TestWithParam<CodeRegionCase> {};

TEST_P(CodeRegion, CutsThreesAndCarriesAnUnfinishedCodeIntoTheNextRegion) {
  const CodeRegionCase c = GetParam();
  // Region 3 starts ten positions after region 2 ends, and the bytes between them stay zero.
  const Position region3 = c.last + 10;
  // The buffer is long enough that the byte after every region exists.
  Bytes bytes(region3 + 20, 0);
  ByteWindow window{1, bytes};
  // Fills region 2 and the byte after it with a repeating A to Z pattern, so none of these bytes
  // is a separator.
  for (Position p = c.first; p <= c.last + 1; ++p)
    bytes[OffsetOf(p)] = static_cast<std::uint8_t>('A' + (p - c.first) % 26);
  const NameRegions regions = {{{RegionKind::SeparatedNames, 1, 1},
                                {RegionKind::ThreeCharacterCodes, c.first, c.last},
                                {RegionKind::SeparatedNames, region3, region3 + 3},
                                {RegionKind::SeparatedNamesOrFullStop, region3 + 10, region3 + 10}}};

  // Region 3 beginning with a name byte: that name takes the place of an unfinished code.
  bytes[OffsetOf(region3)] = 'Q';
  std::vector<LeagueName> names = ScanNames(window, regions);
  // Region 1 is one separator: its entry 0 is never filled.
  ASSERT_GE(names.size(), c.codesCut + 2);
  // Code i starts at first + 3(i - 1). On the PC, 460 bytes give 153 full codes with one byte
  // over. On the Amiga, 459 bytes give exactly 153.
  for (std::size_t i = 1; i <= c.codesCut; ++i) {
    EXPECT_EQ(names[i].bytes.size(), 3u) << i;
    EXPECT_EQ(names[i].position, c.first + 3 * (i - 1)) << i;
  }
  // On the PC, the leftover byte at last plus the byte after it give way to the name Q that starts
  // region 3. On the Amiga there is no leftover byte.
  const LeagueName& afterCodes = names[c.codesCut + 1];
  EXPECT_EQ(Texts({afterCodes})[0], "Q");
  EXPECT_EQ(afterCodes.position, region3);

  // Region 3 beginning with a separator: an unfinished code stays as the name it was.
  bytes[OffsetOf(region3)] = 0;
  // Region 3 now begins with a separator, and Q follows at region3 + 1.
  bytes[OffsetOf(region3 + 1)] = 'Q';
  names = ScanNames(window, regions);
  // The entries are the empty entry 0, the 153 codes, one entry for the leftover or the empty
  // slot, and then Q.
  ASSERT_EQ(names.size(), c.codesCut + 3);
  if (std::string(c.edition) == "PC") {
    const LeagueName& unfinished = names[c.codesCut + 1];
    // The PC leftover keeps the two bytes at last and last + 1, and it starts at last.
    EXPECT_EQ(unfinished.position, c.last);
    EXPECT_EQ(unfinished.bytes, (Bytes{bytes[OffsetOf(c.last)], bytes[OffsetOf(c.last + 1)]}));
  } else {
    EXPECT_TRUE(names[c.codesCut + 1].bytes.empty()) << "the index moved on past the last code";
  }
  EXPECT_EQ(Texts({names.back()})[0], "Q");
}

// The edition name becomes the suffix of each test.
INSTANTIATE_TEST_SUITE_P(Editions, CodeRegion,
                         ::testing::Values(CodeRegionCase{"PC", 1358233, 1358692, 153},
                                           CodeRegionCase{"Amiga", 322453, 322911, 153}),
                         [](const auto& info) { return std::string(info.param.edition); });

TEST(LastScannedPosition, IsOnePastTheFurthestRegion) {
  EXPECT_EQ(LastScannedPosition(NameRegionsOf(Edition::Pc)), 1359303u);
  EXPECT_EQ(LastScannedPosition(NameRegionsOf(Edition::Amiga)), 355871u);
}

TEST(UpperCaseTyped, RaisesTheTwoLetterRanges) {
  // Only a to z and bytes 225 to 249 are lowered by 32. So 225 gives 193 and 249 gives 217, while
  // 224, 250 and 255 stay as they are.
  const std::pair<int, int> cases[] = {{'a', 'A'}, {'z', 'Z'}, {'A', 'A'}, {'0', '0'}, {'{', '{'},
                                       {225, 193}, {249, 217}, {224, 224}, {250, 250}, {255, 255}};
  for (auto [typed, shown] : cases) EXPECT_EQ(UpperCaseTyped(static_cast<std::uint8_t>(typed)), shown) << typed;
}

TEST(ReplacementName, PadsWithZerosAndRefusesALongerName) {
  // A name is padded with zeros to the slot length, and a name of exactly the slot length is kept
  // as it is. An empty name becomes all zeros, and a longer one gives an empty optional.
  EXPECT_EQ(ReplacementName(B("ABCD"), 7), (Bytes{'A', 'B', 'C', 'D', 0, 0, 0}));
  EXPECT_EQ(ReplacementName(B("ABCDEFG"), 7), B("ABCDEFG"));
  EXPECT_EQ(ReplacementName({}, 2), (Bytes{0, 0}));
  EXPECT_FALSE(ReplacementName(B("ABCDEFGH"), 7));
}

}  // namespace
}  // namespace drib::exe
