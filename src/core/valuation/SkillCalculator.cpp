#include "core/valuation/SkillCalculator.h"

#include "core/valuation/PriceTable.h"

namespace drib {
namespace {

// The first price index of classes 1..10.
constexpr std::array<int, kPriceClassCount> kClassStarts = {0, 4, 7, 11, 15, 22, 29, 34, 39, 47};

// Per class, the draw range of priority ranks 0..6.
constexpr std::array<std::array<SkillRange, 7>, kPriceClassCount> kDrawRanges = {{
    {{{8, 9}, {8, 9}, {0, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    {{{9, 11}, {9, 10}, {0, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    {{{10, 12}, {10, 12}, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0}}},
    {{{11, 14}, {10, 12}, {0, 2}, {0, 1}, {0, 1}, {0, 1}, {0, 1}}},
    {{{13, 15}, {12, 15}, {1, 3}, {1, 2}, {1, 2}, {0, 2}, {0, 1}}},
    {{{14, 15}, {13, 15}, {12, 15}, {2, 4}, {1, 3}, {0, 2}, {0, 2}}},
    {{{14, 15}, {14, 15}, {13, 15}, {3, 4}, {3, 4}, {1, 3}, {0, 3}}},
    {{{14, 15}, {14, 15}, {13, 15}, {12, 14}, {3, 4}, {3, 4}, {3, 4}}},
    {{{14, 15}, {14, 15}, {14, 15}, {13, 15}, {4, 6}, {4, 6}, {4, 6}}},
    {{{14, 15}, {14, 15}, {14, 15}, {14, 15}, {14, 15}, {14, 15}, {5, 7}}},
}};

bool IsClass(int priceClass) { return priceClass >= 1 && priceClass <= kPriceClassCount; }

// What a skill adds to the price: a marked skill counts without its mark.
int PriceShare(int skill) { return skill >= 8 ? skill - 8 : skill; }

}  // namespace

int PriceClass(int priceIndex) {
  if (priceIndex < 0 || priceIndex >= static_cast<int>(kPriceCount)) return 0;
  int priceClass = 0;
  for (int start : kClassStarts)
    if (priceIndex >= start) ++priceClass;
  return priceClass;
}

SkillRange SkillDrawRange(int priceClass, int rank) {
  return kDrawRanges[static_cast<std::size_t>(priceClass - 1)][static_cast<std::size_t>(rank)];
}

SkillRange ReachablePrices(int priceClass) {
  // No range mixes marked and unmarked values, so each skill adds a whole
  // run of shares and the sums fill the span between the extremes.
  SkillRange prices{0, 0};
  for (int rank = 0; rank < 7; ++rank) {
    const SkillRange range = SkillDrawRange(priceClass, rank);
    prices.low += PriceShare(range.low);
    prices.high += PriceShare(range.high);
  }
  return prices;
}

std::optional<SevenSkills> GenerateSkills(int position, bool defenderMidfield, int priceClass, int target,
                                          SkillGenerator& generator, const BetweenAttempts& beforeAttempt) {
  if (!IsClass(priceClass)) return std::nullopt;
  const SkillRange reachable = ReachablePrices(priceClass);
  if (target < reachable.low || target > reachable.high) return std::nullopt;

  // The skills are drawn in the order of their ranks, most important first.
  const SevenSkills ranks = SkillPriorityOrder(position, defenderMidfield);
  std::array<std::size_t, 7> skillOfRank{};
  for (std::size_t skill = 0; skill < 7; ++skill) skillOfRank[static_cast<std::size_t>(ranks[skill])] = skill;
  std::array<std::uniform_int_distribution<int>, 7> draws;
  for (int rank = 0; rank < 7; ++rank) {
    const SkillRange range = SkillDrawRange(priceClass, rank);
    draws[static_cast<std::size_t>(rank)] = std::uniform_int_distribution<int>(range.low, range.high);
  }
  SevenSkills skills{};
  for (;;) {
    if (beforeAttempt && !beforeAttempt()) return std::nullopt;
    int price = 0;
    for (std::size_t rank = 0; rank < 7; ++rank) {
      int& skill = skills[skillOfRank[rank]];
      skill = draws[rank](generator);
      price += PriceShare(skill);
    }
    if (price == target) return skills;
  }
}

}  // namespace drib
