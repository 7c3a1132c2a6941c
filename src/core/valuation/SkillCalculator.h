#pragma once

#include <array>
#include <functional>
#include <optional>
#include <random>

#include "core/editing/BestSkills.h"

namespace drib {

inline constexpr int kPriceClassCount = 10;

// The class 1..10 of a target price index 0..49; 0 for an index outside the table.
int PriceClass(int priceIndex);

// An inclusive range of skill values.
struct SkillRange {
  int low, high;
  bool operator==(const SkillRange&) const = default;
};

// The range a skill of priority rank 0..6 is drawn from, for price class 1..10.
SkillRange SkillDrawRange(int priceClass, int rank);

// The lowest and highest price index the draws of a class can sum to.
SkillRange ReachablePrices(int priceClass);

// The generator of the skill calculator; tests and benchmarks seed it.
using SkillGenerator = std::mt19937;

// Before each attempt; returning false abandons the search.
using BetweenAttempts = std::function<bool()>;

// Draws seven skills (grid order PA..FI) for the position until their price
// is the target: every attempt draws each skill afresh from the range of its
// priority rank in the class. Returns none when `beforeAttempt` abandons the
// search, or at once when no draw of the class can reach the target (an
// unknown class included), so the search always ends. All working data is
// the call's own.
std::optional<SevenSkills> GenerateSkills(int position, bool defenderMidfield, int priceClass, int target,
                                          SkillGenerator& generator, const BetweenAttempts& beforeAttempt = {});

}  // namespace drib
