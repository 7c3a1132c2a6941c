#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/common/Bytes.h"

namespace drib {

// The limits of an RNC method 1 match. The unpacker allows longer lengths and
// distances, but these keep every value inside the 16-bit arithmetic of the
// Amiga unpack routines.
inline constexpr std::uint32_t kRncMinMatch = 2;
inline constexpr std::uint32_t kRncMaxMatch = 4096;
inline constexpr std::uint32_t kRncMaxDistance = 32767;

struct RncMatch {
  std::uint32_t length;
  std::uint32_t distance;
};

// Finds earlier occurrences of the bytes at each position: the nearest
// occurrence of its first two bytes and, through a binary search tree of the
// positions that share a three-byte hash, sorted by the bytes that follow
// them, farther and longer ones. Walking down a tree visits ever older
// positions whose bytes agree ever longer with the searched ones, so a few
// dozen steps find what a hash chain finds in hundreds.
class RncMatchFinder {
 public:
  // `searchDepth` bounds how many tree nodes are compared per position.
  RncMatchFinder(const Bytes& data, int searchDepth);

  // Fills `matches` with the matches at `pos` that end by `end`, ordered by
  // distance, each longer than the one before: for every length, the first
  // match reaching it has the shortest distance found. Every position must be
  // passed in order to Find or Skip exactly once.
  void Find(std::size_t pos, std::size_t end, std::vector<RncMatch>& matches);
  // Records the position in the history without reporting matches.
  void Skip(std::size_t pos);

 private:
  // Puts `pos` at the root of its tree and, when `matches` is given, adds the
  // longer and longer matches met on the way down.
  void InsertInTree(std::size_t pos, std::vector<RncMatch>* matches, std::uint32_t best);
  std::uint32_t MatchLength(std::size_t earlier, std::size_t pos, std::uint32_t from, std::uint32_t limit) const;

  const Bytes& data_;
  int searchDepth_;
  std::vector<std::int32_t> lastPair_;
  std::vector<std::int32_t> root_;
  // Two children per position of the window: bytes ordering before, after.
  std::vector<std::int32_t> children_;
  std::vector<RncMatch> treeMatches_;  // kept to spare an allocation per position
};

}  // namespace drib
