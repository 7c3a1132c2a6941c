#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace drib {

// What long work on many files says it is doing, for example
// "Exporting TEAM.008 (3 of 65)": the item at `index` (counted from 0) is
// named as the (index + 1)th of `total`.
std::string ProgressText(std::string_view action, std::string_view item, std::size_t index, std::size_t total);

// One line of a terminal rewritten in place: each text goes over the last,
// with spaces over what the last one had beyond it, and Clear leaves the line
// empty with the cursor at its start. The bytes to write are returned; no
// terminal control sequences are used, only carriage returns and spaces.
class ProgressLine {
 public:
  std::string Show(std::string_view text);
  std::string Clear();

 private:
  std::size_t width_ = 0;  // the characters of the text on show
};

}  // namespace drib
