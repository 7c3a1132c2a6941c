#include <gtest/gtest.h>

#include <algorithm>

#include "core/rnc/RncMatchFinder.h"
#include "demo/DemoData.h"
#include "support/TestInputs.h"

namespace drib {
namespace {

std::uint32_t LongestBruteForce(const Bytes& data, std::size_t pos, std::size_t end) {
  const std::size_t limit = std::min<std::size_t>(end - pos, kRncMaxMatch);
  std::uint32_t longest = 0;
  for (std::size_t distance = 1; distance <= std::min<std::size_t>(pos, kRncMaxDistance) && longest < limit;
       ++distance) {
    const std::size_t earlier = pos - distance;
    std::uint32_t length = 0;
    while (length < limit && data[earlier + length] == data[pos + length]) ++length;
    longest = std::max(longest, length);
  }
  return longest >= kRncMinMatch ? longest : 0;
}

// Searched deep enough, the tree finds the longest match at every position;
// every match it reports is real, in reach, ends by the chunk's end, and is
// longer and no nearer than the one before.
TEST(RncMatchFinder, FindsTheLongestMatchAndOnlyRealOnes) {
  Bytes data = demo::MakeTeamFileBytes(3, 6, 5);
  const Bytes mixed = testing::MixedBytes(3000, 2);
  data.insert(data.end(), mixed.begin(), mixed.end());
  data.insert(data.end(), 5000, 0);  // longer than any match: ends at the chunk's end or the longest allowed
  const std::size_t chunkEnd = data.size() - 1000;

  RncMatchFinder finder(data, 1 << 20);
  std::vector<RncMatch> matches;
  for (std::size_t pos = 0; pos < data.size(); ++pos) {
    const std::size_t end = pos < chunkEnd ? chunkEnd : data.size();
    finder.Find(pos, end, matches);
    const std::uint32_t longest = matches.empty() ? 0 : matches.back().length;
    ASSERT_EQ(longest, LongestBruteForce(data, pos, end)) << pos;
    for (std::size_t i = 0; i < matches.size(); ++i) {
      const RncMatch match = matches[i];
      ASSERT_TRUE(match.distance >= 1 && match.distance <= std::min<std::size_t>(pos, kRncMaxDistance)) << pos;
      ASSERT_LE(pos + match.length, end) << pos;
      ASSERT_TRUE(std::equal(data.begin() + pos, data.begin() + pos + match.length,
                             data.begin() + (pos - match.distance)))
          << pos;
      if (i > 0) {
        ASSERT_TRUE(match.length > matches[i - 1].length && match.distance >= matches[i - 1].distance) << pos;
      }
    }
  }
}

}  // namespace
}  // namespace drib
