#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/rnc/RncHuffman.h"
#include "core/rnc/RncMatchFinder.h"

namespace drib {

// One step of a chunk: a run of literal bytes, then a match copying `length`
// bytes from `distance` back. The chunk's last pair has only the run (length 0).
struct RncPair {
  std::uint32_t literals = 0;
  std::uint32_t distance = 0;
  std::uint32_t length = 0;
};

// The cost in bits of each symbol's code in the chunk's three tables.
struct RncPrices {
  std::array<std::uint32_t, kRncSymbolCount> literalRun{};
  std::array<std::uint32_t, kRncSymbolCount> distance{};
  std::array<std::uint32_t, kRncSymbolCount> length{};
};

// The match candidates of every position of a chunk: those of position i are
// matches[first[i]] up to matches[first[i + 1]].
struct RncChunkMatches {
  std::vector<std::uint32_t> first;
  std::vector<RncMatch> matches;
};

// A quick split of the chunk that takes the longest match at each position
// unless the next position starts a longer one: not the smallest, but its
// symbol statistics are close to those of the smallest and so price it well.
std::vector<RncPair> LazyParseRncChunk(std::size_t size, const RncChunkMatches& candidates);

// The cheapest split of a chunk of `size` bytes into pairs under the prices,
// found by a shortest-path search over positions. A literal run's cost depends
// on its length, so each position keeps the run length of its best path.
std::vector<RncPair> ParseRncChunk(std::size_t size, const RncChunkMatches& candidates, const RncPrices& prices);

}  // namespace drib
