#include "core/rnc/RncParser.h"

#include <algorithm>
#include <limits>

namespace drib {
namespace {

// Lengths up to this are all tried for each candidate; beyond it only the
// candidate's full length, which keeps long runs of equal bytes cheap to parse.
constexpr std::uint32_t kLengthsTriedInFull = 64;

// The price of every value up to `largest`, looked up instead of recomputed.
std::vector<std::int32_t> ValuePrices(const std::array<std::uint32_t, kRncSymbolCount>& symbolPrices,
                                      std::size_t largest) {
  std::vector<std::int32_t> prices(largest + 1);
  for (std::size_t value = 0; value <= largest; ++value) {
    const int symbol = RncValueSymbol(static_cast<std::uint32_t>(value));
    prices[value] = static_cast<std::int32_t>(symbolPrices[symbol]) + RncExtraBitCount(symbol);
  }
  return prices;
}

struct Step {
  std::int32_t cost = std::numeric_limits<std::int32_t>::max();
  std::uint32_t run = 0;       // literals in the open run at this position
  std::uint16_t length = 0;    // how the position was reached: 0 for a literal
  std::uint16_t distance = 0;
};

// A two-byte match far back costs more than its two literals.
constexpr std::uint32_t kFarthestShortMatch = 256;

RncMatch LongestAt(std::size_t pos, const RncChunkMatches& candidates) {
  if (candidates.first[pos] == candidates.first[pos + 1]) return {0, 0};
  const RncMatch longest = candidates.matches[candidates.first[pos + 1] - 1];
  if (longest.length == kRncMinMatch && longest.distance > kFarthestShortMatch) return {0, 0};
  return longest;
}

}  // namespace

std::vector<RncPair> LazyParseRncChunk(std::size_t size, const RncChunkMatches& candidates) {
  std::vector<RncPair> pairs;
  std::uint32_t run = 0;
  for (std::size_t pos = 0; pos < size;) {
    const RncMatch here = LongestAt(pos, candidates);
    if (here.length == 0 || (pos + 1 < size && LongestAt(pos + 1, candidates).length > here.length + 1)) {
      ++run;
      ++pos;
      continue;
    }
    pairs.push_back({run, here.distance, here.length});
    run = 0;
    pos += here.length;
  }
  pairs.push_back({run, 0, 0});
  return pairs;
}

std::vector<RncPair> ParseRncChunk(std::size_t size, const RncChunkMatches& candidates, const RncPrices& prices) {
  const std::vector<std::int32_t> runPrice = ValuePrices(prices.literalRun, size);
  const std::vector<std::int32_t> lengthPrice = ValuePrices(prices.length, kRncMaxMatch - kRncMinMatch);
  const std::int32_t emptyRun = runPrice[0];

  // A position's cost includes the code of its open literal run, so a
  // literal adds the byte and the change of that code.
  std::vector<Step> steps(size + 1);
  steps[0].cost = emptyRun;
  for (std::size_t pos = 0; pos < size; ++pos) {
    const Step here = steps[pos];
    const std::int32_t literalCost = here.cost + 8 + runPrice[here.run + 1] - runPrice[here.run];
    if (literalCost < steps[pos + 1].cost) steps[pos + 1] = {literalCost, here.run + 1, 0, 0};

    std::uint32_t covered = kRncMinMatch - 1;
    for (std::uint32_t i = candidates.first[pos]; i < candidates.first[pos + 1]; ++i) {
      const RncMatch match = candidates.matches[i];
      const int distanceSymbol = RncValueSymbol(match.distance - 1);
      const std::int32_t base = here.cost + emptyRun + static_cast<std::int32_t>(prices.distance[distanceSymbol]) +
                                RncExtraBitCount(distanceSymbol);
      const std::uint32_t lastTried = std::min(match.length, std::max(covered, kLengthsTriedInFull));
      auto tryLength = [&](std::uint32_t length) {
        const std::int32_t cost = base + lengthPrice[length - kRncMinMatch];
        Step& there = steps[pos + length];
        if (cost < there.cost)
          there = {cost, 0, static_cast<std::uint16_t>(length), static_cast<std::uint16_t>(match.distance)};
      };
      for (std::uint32_t length = covered + 1; length <= lastTried; ++length) tryLength(length);
      if (lastTried < match.length) tryLength(match.length);
      covered = match.length;
    }
  }

  // Walking back from the end, each match opens a pair that then gathers the
  // literals before it; the first entry is the chunk's closing run.
  std::vector<RncPair> pairs(1);
  for (std::size_t pos = size; pos > 0;) {
    const Step& step = steps[pos];
    if (step.length == 0) {
      ++pairs.back().literals;
      --pos;
    } else {
      pairs.push_back({0, step.distance, step.length});
      pos -= step.length;
    }
  }
  std::reverse(pairs.begin(), pairs.end());
  return pairs;
}

}  // namespace drib
