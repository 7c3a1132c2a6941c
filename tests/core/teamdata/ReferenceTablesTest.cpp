/*
 * Checks the fixed reference tables. Country names map to and from "TEAM.nnn" file names by exact,
 * case-sensitive match. Position, division and nationality labels are looked up by index, with
 * std::nullopt for any index outside their table.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/teamdata/ReferenceTables.h"

namespace drib {
namespace {

TEST(CountryList, LooksUpExactNamesAndFileNames) {
  EXPECT_EQ(FileNameOfCountry("ENGLAND"), "TEAM.008");
  // Lookup is exact, so a mixed-case spelling finds nothing, and a miss comes back as an empty
  // string rather than as an error.
  EXPECT_EQ(FileNameOfCountry("England"), "");
  EXPECT_EQ(FileNameOfCountry("WORLD CUP"), "TEAM.074");
  EXPECT_EQ(CountryOfFileName("TEAM.074"), "WORLD CUP");
  EXPECT_EQ(CountryOfFileName("TEAM.000"), "ALBANIA");
  // TEAM.009 is one of the numbers with no country. A number without three digits, or a lower-case
  // prefix, is no match either.
  EXPECT_EQ(CountryOfFileName("TEAM.009"), "");
  EXPECT_EQ(CountryOfFileName("TEAM.8"), "");
  EXPECT_EQ(CountryOfFileName("team.008"), "");
}

TEST(CountryList, KeepsTheGameSpellings) {
  for (const char* name : {"COLUMBIA", "EQUADOR", "CZECH REP.", "FAROE ISL.", "N. IRELAND", "R. IRELAND",
                           "S. AFRICA", "S. KOREA"})
    EXPECT_NE(FileNameOfCountry(name), "") << name;
}

TEST(CountryList, CoversFilesZeroToEightyFiveButTheUnlistedOnes) {
  // These nine numbers between 000 and 085 have no row in kCountryList. Every other number in that
  // range must appear exactly once.
  const std::set<std::string_view> unlisted = {"009", "052", "053", "054", "056", "058", "061", "063", "068"};
  std::set<std::string_view> numbers;
  for (const CountryRow& row : kCountryList) numbers.insert(row.fileNumber);
  // A set keeps one copy of each number, so a size below kCountryCount reveals a duplicate.
  EXPECT_EQ(numbers.size(), kCountryCount) << "file numbers must be unique";
  for (int n = 0; n <= 85; ++n) {
    char number[4];
    // %03d gives the zero-padded form the table stores; for example, 7 becomes "007".
    std::snprintf(number, sizeof number, "%03d", n);
    EXPECT_EQ(numbers.count(number), unlisted.count(number) ? 0u : 1u) << number;
  }
}

TEST(Labels, IndexIntoTheirTables) {
  EXPECT_EQ(PositionLabel(0), "G");
  EXPECT_EQ(PositionLabel(7), "A");
  EXPECT_EQ(PositionLabel(8), std::nullopt);
  EXPECT_EQ(DivisionLabel(4), "NON - LEAGUE");
  // kDivisionCountLabels is a table of its own, and its entry 4 differs from DivisionLabel(4).
  EXPECT_EQ(kDivisionCountLabels[4], "NONE :");
  EXPECT_EQ(DivisionLabel(5), std::nullopt);
  EXPECT_EQ(NationalityLabel(0), "ALB");
  EXPECT_EQ(NationalityLabel(8), "ENG");
  EXPECT_EQ(NationalityLabel(118), "JAP");
  EXPECT_EQ(NationalityLabel(152), "CUS");
  EXPECT_EQ(NationalityLabel(153), std::nullopt);
  // A negative index is rejected in the same way as one past the end.
  EXPECT_EQ(NationalityLabel(-1), std::nullopt);
}

}  // namespace
}  // namespace drib
