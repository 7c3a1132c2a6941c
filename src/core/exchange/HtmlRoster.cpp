/*
 * Builds the HTML roster page as one string of fixed lines, each ended by CR LF. HtmlRosterPage
 * writes, in order, the head with the declared charset and the team name, the table and header
 * row, one table row per roster row, an empty row, the coach row and the closing tags. Every text
 * that comes from a record or the caller goes through EscapeHtml; the fixed markup is written as
 * it stands.
 */
#include "core/exchange/HtmlRoster.h"

#include <utility>

namespace drib {
namespace {
constexpr std::string_view kLineEnd = "\r\n";

// Only these four characters are replaced, and every other byte, code-page bytes above 127
// included, is copied unchanged, so the bytes stay in the code page the charset names.
constexpr std::pair<char, std::string_view> kEntities[] = {
    {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}};

// The header row: six cells, the last one empty.
constexpr std::string_view kHeaderLine =
    R"(<tr><td width="280" height="20" valign="top"><strong>PLAYERS</strong></td>)"
    R"(<td width="105" valign="top"><strong>POSITIONS</strong></td>)"
    R"(<td width="180" valign="top"><strong>OTHER POSITIONS</strong></td>)"
    R"(<td width="156" valign="top"><strong>NATIONALITIES</strong></td>)"
    R"(<td width="234" valign="top"><p><strong>LAST CLUB</strong></p></td><td width="12"></td></tr>)";
constexpr std::string_view kTableLine =
    R"(<table width="851"border="0"cellpadding="0"cellspacing="0">)";
constexpr std::string_view kEmptyRowLine = R"(<tr><td height="20"valign="Top"></td>)";
constexpr std::string_view kLastLine = "</table></body></html>";
// The page has always shown this formation, whatever the team plays.
constexpr std::string_view kShownFormation = "4-4-2";
}  // namespace

std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    bool replaced = false;
    // The four specials differ from each other, so at most one entry matches a character; "R&D"
    // becomes "R&amp;D".
    for (const auto& [special, entity] : kEntities)
      if (c == special) {
        escaped += entity;
        replaced = true;
      }
    if (!replaced) escaped += c;
  }
  return escaped;
}

std::string HtmlRosterPage(std::string_view teamName, std::string_view coach,
                           const std::array<RosterRow, kRosterRows>& rows, std::string_view charset) {
  std::string page;
  const auto line = [&page](std::string_view text) {
    page += text;
    page += kLineEnd;
  };
  line(R"(<head><meta http-equiv="Content-Type"content="text/html; charset=)" + EscapeHtml(charset) +
       R"("/><title>)" + EscapeHtml(teamName) + "</title></head><body>");
  line(kTableLine);
  line(kHeaderLine);
  // Always kRosterRows (16) rows, however many players have names; the other-positions and
  // last-club cells stay empty.
  for (const RosterRow& row : rows)
    line(R"(<tr><td height="20" valign="top">)" + EscapeHtml(row.number) + ". " + EscapeHtml(row.name) +
         R"(</td><td valign="top"> )" + EscapeHtml(row.position) + R"(</td><td valign="top"></td><td valign="top">)" +
         EscapeHtml(row.nationality) + R"(</td><td valign="top"></td></tr>)");
  line(kEmptyRowLine);
  line(R"(<tr><td height="20"valign="Top"><strong>COACH : </strong>)" + EscapeHtml(coach) +
       R"(</td> <td valign="Top">)" + std::string(kShownFormation) + "</td>");
  line(kLastLine);
  return page;
}

}  // namespace drib
