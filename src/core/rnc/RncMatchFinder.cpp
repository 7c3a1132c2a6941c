#include "rnc/RncMatchFinder.h"

#include <algorithm>

namespace drib {
namespace {

constexpr std::size_t kChainSize = 32768;  // above kRncMaxDistance, so live entries are never overwritten
constexpr int kHashBits = 16;

std::uint32_t PairKey(const Bytes& data, std::size_t pos) { return data[pos] | (data[pos + 1] << 8); }

std::uint32_t TripleHash(const Bytes& data, std::size_t pos) {
  const std::uint32_t triple = data[pos] | (data[pos + 1] << 8) | (data[pos + 2] << 16);
  return (triple * 2654435761u) >> (32 - kHashBits);
}

}  // namespace

RncMatchFinder::RncMatchFinder(const Bytes& data, int chainDepth)
    : data_(data),
      chainDepth_(chainDepth),
      lastPair_(1u << 16, -1),
      head_(1u << kHashBits, -1),
      chain_(kChainSize, -1) {}

void RncMatchFinder::Insert(std::size_t pos) {
  if (pos + 1 < data_.size()) lastPair_[PairKey(data_, pos)] = static_cast<std::int32_t>(pos);
  if (pos + 2 < data_.size()) {
    const std::uint32_t hash = TripleHash(data_, pos);
    chain_[pos % kChainSize] = head_[hash];
    head_[hash] = static_cast<std::int32_t>(pos);
  }
}

std::uint32_t RncMatchFinder::MatchLength(std::size_t earlier, std::size_t pos, std::uint32_t limit) const {
  std::uint32_t length = 0;
  while (length < limit && data_[earlier + length] == data_[pos + length]) ++length;
  return length;
}

void RncMatchFinder::Find(std::size_t pos, std::size_t end, std::vector<RncMatch>& matches) {
  matches.clear();
  const std::uint32_t limit = static_cast<std::uint32_t>(std::min<std::size_t>(end - pos, kRncMaxMatch));
  if (limit >= kRncMinMatch) {
    // Every longer match also starts with this pair, so none lies nearer than
    // the pair's last occurrence, and none at all when that is out of reach.
    const std::int32_t nearest = lastPair_[PairKey(data_, pos)];
    if (nearest >= 0 && pos - nearest <= kRncMaxDistance) {
      std::uint32_t best = MatchLength(nearest, pos, limit);
      matches.push_back({best, static_cast<std::uint32_t>(pos - nearest)});
      std::int32_t candidate = limit >= 3 ? head_[TripleHash(data_, pos)] : -1;
      for (int depth = chainDepth_; candidate >= 0 && depth > 0 && best < limit; --depth) {
        const std::size_t distance = pos - candidate;
        if (distance > kRncMaxDistance) break;
        if (data_[candidate + best] == data_[pos + best]) {
          const std::uint32_t length = MatchLength(candidate, pos, limit);
          if (length > best) {
            best = length;
            matches.push_back({length, static_cast<std::uint32_t>(distance)});
          }
        }
        candidate = chain_[candidate % kChainSize];
      }
    }
  }
  Insert(pos);
}

}  // namespace drib
