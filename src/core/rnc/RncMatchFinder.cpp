#include "core/rnc/RncMatchFinder.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace drib {
namespace {

constexpr std::size_t kWindow = 32768;  // above kRncMaxDistance, so live nodes are never overwritten
constexpr int kHashBits = 16;
// The trees order positions by at most this many bytes; a longer match found
// in them is then followed to its end directly. Bounding the compare keeps a
// long run of equal bytes from costing its length at every position.
constexpr std::uint32_t kTreeCompareLimit = 128;
constexpr std::int32_t kNone = -1;

std::uint32_t PairKey(const Bytes& data, std::size_t pos) { return data[pos] | (data[pos + 1] << 8); }

std::uint32_t TripleHash(const Bytes& data, std::size_t pos) {
  const std::uint32_t triple = data[pos] | (data[pos + 1] << 8) | (data[pos + 2] << 16);
  return (triple * 2654435761u) >> (32 - kHashBits);
}

}  // namespace

RncMatchFinder::RncMatchFinder(const Bytes& data, int searchDepth)
    : data_(data),
      searchDepth_(searchDepth),
      lastPair_(1u << 16, kNone),
      root_(1u << kHashBits, kNone),
      children_(2 * kWindow, kNone) {}

std::uint32_t RncMatchFinder::MatchLength(std::size_t earlier, std::size_t pos, std::uint32_t from,
                                          std::uint32_t limit) const {
  // Eight bytes at a time: the lowest differing byte of the two words ends the match.
  const std::uint8_t* a = data_.data() + earlier;
  const std::uint8_t* b = data_.data() + pos;
  std::uint32_t length = from;
  while (length + 8 <= limit) {
    std::uint64_t wordA, wordB;
    std::memcpy(&wordA, a + length, 8);
    std::memcpy(&wordB, b + length, 8);
    if (const std::uint64_t differ = wordA ^ wordB) {
      if constexpr (std::endian::native == std::endian::little) return length + std::countr_zero(differ) / 8;
      break;
    }
    length += 8;
  }
  while (length < limit && a[length] == b[length]) ++length;
  return length;
}

void RncMatchFinder::InsertInTree(std::size_t pos, std::vector<RncMatch>* matches, std::uint32_t best) {
  if (pos + 2 >= data_.size()) return;
  const std::uint32_t limit = static_cast<std::uint32_t>(std::min<std::size_t>(data_.size() - pos, kTreeCompareLimit));
  std::int32_t& root = root_[TripleHash(data_, pos)];
  std::int32_t candidate = root;
  root = static_cast<std::int32_t>(pos);

  // The new root takes the old tree apart: nodes ordering before it go down
  // its left side, nodes ordering after it down its right side. Each side's
  // nodes agree with `pos` on at least as many bytes as the side's last node.
  std::int32_t* before = &children_[2 * (pos % kWindow)];
  std::int32_t* after = before + 1;
  std::uint32_t beforeLength = 0, afterLength = 0;
  for (int depth = searchDepth_;; --depth) {
    if (candidate == kNone || depth == 0 || pos - candidate > kRncMaxDistance) {
      *before = *after = kNone;
      return;
    }
    std::int32_t* node = &children_[2 * (candidate % kWindow)];
    const std::uint32_t length = MatchLength(candidate, pos, std::min(beforeLength, afterLength), limit);
    if (matches && length > best) {
      best = length;
      matches->push_back({length, static_cast<std::uint32_t>(pos - candidate)});
    }
    if (length == limit) {
      // Equal as far as the trees look: the candidate's children become the new root's.
      *before = node[0];
      *after = node[1];
      return;
    }
    if (data_[candidate + length] < data_[pos + length]) {
      *before = candidate;
      before = &node[1];
      candidate = *before;
      beforeLength = length;
    } else {
      *after = candidate;
      after = &node[0];
      candidate = *after;
      afterLength = length;
    }
  }
}

void RncMatchFinder::Skip(std::size_t pos) {
  if (pos + 1 < data_.size()) lastPair_[PairKey(data_, pos)] = static_cast<std::int32_t>(pos);
  InsertInTree(pos, nullptr, 0);
}

void RncMatchFinder::Find(std::size_t pos, std::size_t end, std::vector<RncMatch>& matches) {
  matches.clear();
  const std::uint32_t limit = static_cast<std::uint32_t>(std::min<std::size_t>(end - pos, kRncMaxMatch));
  // Every longer match also starts with this pair, so none lies nearer than
  // the pair's last occurrence, and none at all when that is out of reach.
  const std::int32_t nearest = limit >= kRncMinMatch ? lastPair_[PairKey(data_, pos)] : kNone;
  if (nearest == kNone || pos - nearest > kRncMaxDistance) {
    Skip(pos);
    return;
  }
  std::vector<RncMatch>& found = treeMatches_;
  found.assign(1, {MatchLength(nearest, pos, 0, std::min(limit, kTreeCompareLimit)),
                   static_cast<std::uint32_t>(pos - nearest)});
  if (pos + 1 < data_.size()) lastPair_[PairKey(data_, pos)] = static_cast<std::int32_t>(pos);
  InsertInTree(pos, &found, found[0].length);

  // The trees see the whole input; a match stops at `end`, and one that
  // reaches the compare limit is followed further.
  for (RncMatch match : found) {
    if (match.length >= kTreeCompareLimit) match.length = MatchLength(pos - match.distance, pos, match.length, limit);
    match.length = std::min(match.length, limit);
    if (!matches.empty() && match.length <= matches.back().length) break;
    matches.push_back(match);
  }
}

}  // namespace drib
