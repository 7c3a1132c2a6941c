/*
 * EditDistance computes the optimal string alignment distance row by row, keeping three rows.
 * NearestWord uses it to pick the closest candidate within two edits.
 */
#include "core/text/NearestWord.h"

#include <algorithm>

namespace drib {

std::size_t EditDistance(std::string_view a, std::string_view b) {
  // Rows of the distances between the prefixes of a and those of b.
  std::vector<std::size_t> before(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) last[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t replace = last[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, replace});
      // The swap case reads before, the row two steps back, so turning "ab" into "ba" costs 1
      // rather than 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) row[j] = std::min(row[j], before[j - 2] + 1);
    }
    before.swap(last);
    last.swap(row);
  }
  return last[b.size()];
}

std::optional<std::string> NearestWord(std::string_view word, const std::vector<std::string>& words) {
  constexpr std::size_t kMostEdits = 2;
  std::optional<std::string> nearest;
  // The limit starts at min(3, length), and only strictly smaller distances win. A two-letter word
  // therefore accepts at most one edit, and ties keep the earlier candidate.
  std::size_t best = std::min(kMostEdits + 1, word.size());
  for (const std::string& candidate : words) {
    const std::size_t distance = EditDistance(word, candidate);
    if (distance < best) {
      best = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

}  // namespace drib
