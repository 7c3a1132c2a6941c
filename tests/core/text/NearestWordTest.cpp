/*
 * Checks EditDistance, which counts single-letter edits between two words, and NearestWord, which
 * suggests the closest word of a list only when the typed word is near enough to it.
 */
#include "core/text/NearestWord.h"

#include <gtest/gtest.h>

namespace drib {
namespace {

TEST(NearestWord, EditDistanceCountsSingleLetterEdits) {
  const struct {
    const char *a, *b;
    std::size_t distance;
  } cases[] = {
      {"list", "list", 0}, {"lsit", "list", 1},   {"lst", "list", 1},   {"lists", "list", 1},
      {"lint", "list", 1}, {"", "diff", 4},       {"diff", "", 4},      {"chekc", "check", 1},
      {"ab", "ba", 1},     {"export", "import", 2}, {"rename", "find", 5},
  };
  // Swapping two neighbouring letters, as in "ab" to "ba" or "chekc", counts as one edit, not two.
  for (const auto& c : cases) EXPECT_EQ(EditDistance(c.a, c.b), c.distance) << c.a << " / " << c.b;
}

TEST(NearestWord, SuggestsOnlyAWordNearEnough) {
  const std::vector<std::string> commands = {"list", "export", "import", "find", "check", "diff"};
  EXPECT_EQ(NearestWord("lsit", commands), "list");
  EXPECT_EQ(NearestWord("exprot", commands), "export");
  EXPECT_EQ(NearestWord("chek", commands), "check");
  // "rename" lies too far from every command for any suggestion.
  EXPECT_EQ(NearestWord("rename", commands), std::nullopt);
  EXPECT_EQ(NearestWord("x", commands), std::nullopt);  // one letter is no word to correct
  EXPECT_EQ(NearestWord("dif", commands), "diff");
  // An empty list of words never yields a suggestion.
  EXPECT_EQ(NearestWord("anything", {}), std::nullopt);
}

}  // namespace
}  // namespace drib
