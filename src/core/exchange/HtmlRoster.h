#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace drib {

inline constexpr std::size_t kRosterRows = 16;

// One grid row as shown: shirt number, name, position label, nationality
// label, each as code-page bytes.
struct RosterRow {
  std::string number, name, position, nationality;
};

// The roster page: 22 lines, each ended by CR LF, with the team name as the
// title, a table row per grid row and the coach in the last row. Characters
// special in HTML (& < > ") in the texts are written as entities, and the page
// declares `charset`, the code page its bytes are in.
std::string HtmlRosterPage(std::string_view teamName, std::string_view coach,
                           const std::array<RosterRow, kRosterRows>& rows, std::string_view charset);

// The text with & < > and " written as HTML entities.
std::string EscapeHtml(std::string_view text);

}  // namespace drib
