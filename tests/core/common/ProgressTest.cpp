#include "core/common/Progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace drib {
namespace {

TEST(ProgressText, NamesTheItemCountedFromOne) {
  struct Case {
    std::size_t index, total;
    const char* expected;
  };
  for (const Case& c : {Case{0, 65, "Exporting TEAM.008 (1 of 65)"}, Case{2, 65, "Exporting TEAM.008 (3 of 65)"},
                        Case{64, 65, "Exporting TEAM.008 (65 of 65)"}, Case{0, 1, "Exporting TEAM.008 (1 of 1)"}})
    EXPECT_EQ(ProgressText("Exporting", "TEAM.008", c.index, c.total), c.expected) << c.index;
}

// What a terminal shows after the bytes: each carriage return goes back to the
// start of the line, and every other character (a UTF-8 sequence) overwrites
// the one under the cursor.
std::string Screen(const std::string& written) {
  std::vector<std::string> cells;
  std::size_t cursor = 0;
  for (char c : written) {
    if (c == '\r') {
      cursor = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) {
      cells[cursor - 1] += c;  // continues the character just written
    } else {
      if (cursor == cells.size()) cells.emplace_back();
      cells[cursor++] = std::string(1, c);
    }
  }
  std::string screen;
  for (const std::string& cell : cells) screen += cell;
  return screen.substr(0, screen.find_last_not_of(' ') + 1);
}

TEST(ProgressLine, EachTextReplacesTheLastAndClearingLeavesNothing) {
  ProgressLine line;
  std::string written;
  for (const char* text : {"Exporting TEAM.008 (1 of 65)", "Exporting TEAM.1 (2 of 65)", "Reading ÅÄÖ (3 of 65)"}) {
    written += line.Show(text);
    EXPECT_EQ(Screen(written), text);
  }
  written += line.Clear();
  EXPECT_EQ(Screen(written), "");
  EXPECT_EQ(written.back(), '\r') << "the cursor is back at the start of the line";
  EXPECT_EQ(line.Clear(), "") << "nothing left to clear";
}

TEST(ProgressLine, ShorterTextEndsWithTheCursorAfterIt) {
  ProgressLine line;
  line.Show("Exporting TEAM.008 (10 of 65)");
  EXPECT_EQ(line.Show("Done (1 of 1)"), "\rDone (1 of 1)                \rDone (1 of 1)");
  // Spaces count characters: the two-byte letters of "ÅÄÖ" take one column each.
  line.Show("ÅÄÖ (1 of 1)");
  EXPECT_EQ(line.Clear(), "\r" + std::string(12, ' ') + "\r");
}

}  // namespace
}  // namespace drib
