/*
 * Checks the position helpers of the executable editor. HexVal reads the hexadecimal digits at the
 * start of a string, and the league address table gives each country an anchor for the PC and the
 * Amiga edition. League records sit at a fixed distance before their anchor, a cup may have no
 * positions in one edition, and EditorRefusal reports the first missing choice.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/exeedit/ExePositions.h"
#include "core/teamdata/ReferenceTables.h"

namespace drib::exe {
namespace {

TEST(HexVal, ReadsTheLeadingHexadecimalDigits) {
  struct Case {
    const char* text;
    std::int32_t value;
  };
  // Parsing stops at the first character that is not a hex digit, so "1g2" gives 1 and "x1" gives
  // 0. An empty string gives 0, and letter case does not matter: "D5" and "d5" both give 213.
  for (const Case& c :
       {Case{"14c941", 1362241}, Case{"D5", 213}, Case{"d5", 213}, Case{"35", 53}, Case{"14C941", 1362241},
        Case{"4fb75", 326517}, Case{"", 0}, Case{"x1", 0}, Case{"1g2", 1}, Case{"0", 0}, Case{"FF", 255}})
    EXPECT_EQ(HexVal(c.text), c.value) << c.text;
}

TEST(LeagueAddressTable, AlbaniaRecordStartsTwelveBeforeItsAnchor) {
  const LeagueAddress& albania = LeagueAddressTable[0];
  EXPECT_EQ(albania.countryName, "Albania");
  // The PC anchor 1362241 is hex 14C941. The record begins 12 earlier, at 1362229, and OffsetOf
  // subtracts one to give the zero-based offset 1362228.
  EXPECT_EQ(Anchor(albania, Edition::Pc), 1362241);
  EXPECT_EQ(LeagueRecordPosition(albania, Edition::Pc), 1362229u);
  EXPECT_EQ(OffsetOf(LeagueRecordPosition(albania, Edition::Pc)), 1362228u);
  // The Amiga anchor 326517 minus 12 gives 326505.
  EXPECT_EQ(LeagueRecordPosition(albania, Edition::Amiga), 326505u);
}

TEST(LeagueAddressTable, EveryRowIsOneCountryOfTheCountryListWithTheFixedEditionGap) {
  for (const LeagueAddress& row : LeagueAddressTable) {
    // For Albania the gap is 1362241 - 326517 = 1035724, and every row must keep the same gap.
    EXPECT_EQ(Anchor(row, Edition::Pc) - Anchor(row, Edition::Amiga), 1035724) << row.countryName;
    std::string upper(row.countryName);
    // The cast to unsigned char keeps toupper defined for bytes above 127, and the upper-cased
    // name is what FileNameOfCountry must recognise.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_FALSE(FileNameOfCountry(upper).empty()) << upper;
  }
}

TEST(CupLocations, TheAmigaHasNoCopaAmericaAndKeepsTheListedPositions) {
  ASSERT_EQ(CupLocations[0].caption, "CHAMPIONS LEAGUE");
  // The list position comes 32 bytes after the count position on the PC, but 31 on the Amiga.
  EXPECT_EQ(CupLocations[0].pc.list - CupLocations[0].pc.count, 32u);
  EXPECT_EQ(CupLocations[0].amiga->list - CupLocations[0].amiga->count, 31u);
  EXPECT_EQ(CupLocations[5].caption, "COPA AMERICA");
  // Entry 5 has no Amiga positions, so the result is an empty optional and not a position.
  EXPECT_FALSE(CupPositionsOf(CupLocations[5], Edition::Amiga).has_value());
  EXPECT_EQ(CupPositionsOf(CupLocations[5], Edition::Pc)->count, 1362004u);
  EXPECT_EQ(CupPositionsOf(CupLocations[4], Edition::Amiga)->list, 325861u);
}

TEST(EditorRefusal, AsksForTheExecutableBeforeTheDataFolder) {
  // The executable is asked for first whatever the folder state, and an empty result means both
  // have been chosen.
  EXPECT_EQ(EditorRefusal(false, false), "Please Choose DRIB executable file first.");
  EXPECT_EQ(EditorRefusal(false, true), "Please Choose DRIB executable file first.");
  EXPECT_EQ(EditorRefusal(true, false), "Please Choose DRIB data folder first.");
  EXPECT_FALSE(EditorRefusal(true, true));
}

}  // namespace
}  // namespace drib::exe
