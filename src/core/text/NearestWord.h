#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drib {

// The number of single-letter edits (a letter added, removed, replaced, or
// two neighbours swapped) that turn one word into the other.
std::size_t EditDistance(std::string_view a, std::string_view b);

// The word of `words` nearest to a mistyped `word`, when one is near enough
// to be what was meant (at most two edits, and fewer than the word's length);
// the first of equally near ones.
std::optional<std::string> NearestWord(std::string_view word, const std::vector<std::string>& words);

}  // namespace drib
