#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/Bytes.h"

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
// occurrence of its first two bytes and, through hash chains of three-byte
// prefixes, farther and longer ones.
class RncMatchFinder {
 public:
  // `chainDepth` bounds how many three-byte candidates are compared per position.
  RncMatchFinder(const Bytes& data, int chainDepth);

  // Fills `matches` with the matches at `pos` that end by `end`, ordered by
  // distance, each longer than the one before: for every length, the first
  // match reaching it has the shortest distance found. Every position must be
  // passed in order to Find or Skip exactly once.
  void Find(std::size_t pos, std::size_t end, std::vector<RncMatch>& matches);
  // Records the position in the history without searching.
  void Skip(std::size_t pos) { Insert(pos); }

 private:
  void Insert(std::size_t pos);
  std::uint32_t MatchLength(std::size_t earlier, std::size_t pos, std::uint32_t limit) const;

  const Bytes& data_;
  int chainDepth_;
  std::vector<std::int32_t> lastPair_;
  std::vector<std::int32_t> head_;
  std::vector<std::int32_t> chain_;
};

}  // namespace drib
