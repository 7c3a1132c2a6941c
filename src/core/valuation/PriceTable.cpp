/*
 * Maps between price labels, their indices and star rows. ValueFromSkills gives the index as the
 * sum of the seven skills after their marks are removed, and StarRowOfLabel finds which run of
 * kStarRowStarts holds the index of a label.
 */
#include "core/valuation/PriceTable.h"

#include <algorithm>

namespace drib {

const std::array<std::string_view, kPriceCount> PriceTable = {
    "25K-", "25K",  "30K",  "40K",  "50K",  "65K",  "75K",  "85K",  "100K", "110K",
    "130K", "150K", "160K", "180K", "200K", "250K", "300K", "350K", "450K", "500K",
    "550K", "600K", "650K", "700K", "750K", "800K", "850K", "950K", "1M",   "1.1M",
    "1.3M", "1.5M", "1.6M", "1.8M", "1.9M", "2M",   "2.25M", "2.75M", "3M",  "3.5M",
    "4.5M", "5M",   "6M",   "7M",   "8M",   "9M",   "10M",  "12M",  "15M",  "15M+"};

namespace {

// The first price index of each star row.
constexpr std::array<int, kStarRowCount> kStarRowStarts = {0, 4, 7, 12, 16, 22, 29, 34, 40, 47};

// A value of 8..15 loses its mark, e.g. 12 counts as 4; any other value passes unchanged.
int UnmarkedSkill(int s) { return s >= 8 && s <= 15 ? s - 8 : s; }

}  // namespace

int ValueFromSkills(int pa, int ve, int he, int ta, int co, int sp, int fi) {
  return UnmarkedSkill(pa) + UnmarkedSkill(ve) + UnmarkedSkill(he) + UnmarkedSkill(ta) + UnmarkedSkill(co) +
         UnmarkedSkill(sp) + UnmarkedSkill(fi);
}

int PriceIndexOfLabel(std::string_view label) {
  const auto found = std::find(PriceTable.begin(), PriceTable.end(), label);
  // An unknown label gives 0, the same index as the first label.
  return found == PriceTable.end() ? 0 : static_cast<int>(found - PriceTable.begin());
}

int StarRowOfLabel(std::string_view label) {
  // The label is looked up here first because PriceIndexOfLabel returns 0 both for an unknown
  // label and for the first label.
  if (std::find(PriceTable.begin(), PriceTable.end(), label) == PriceTable.end()) return 0;
  const int index = PriceIndexOfLabel(label);
  // upper_bound finds the first row that starts after the index, and the row before it holds the
  // index. E.g. "100K" is index 8: the first start above 8 is 12 at position 3, so the row is 2.
  const auto after = std::upper_bound(kStarRowStarts.begin(), kStarRowStarts.end(), index);
  return static_cast<int>(after - kStarRowStarts.begin()) - 1;
}

}  // namespace drib
