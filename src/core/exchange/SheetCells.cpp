/*
 * Writes and reads spreadsheet cells. QuotedCell and UnguardedCell are a pair: the first adds an
 * apostrophe to a text that starts like a formula, and the second takes one away on import.
 * WholeNumberOfCell reads the whole numbers spreadsheets write back.
 */
#include "core/exchange/SheetCells.h"

#include <charconv>
#include <cmath>

namespace drib::exchange {
namespace {

// Spreadsheets take a cell that begins with one of these as a formula.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

bool StartsLikeFormula(std::string_view text) {
  return !text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos;
}

// An apostrophe before a text that starts like a formula, or before such a
// guarded text itself.
bool IsGuarded(std::string_view text) {
  // Recursive, so any number of apostrophes before a formula start counts: "'=1" and "''=1" are
  // guarded, while a lone "'" is not.
  return text.size() > 1 && text.front() == '\'' && (StartsLikeFormula(text.substr(1)) || IsGuarded(text.substr(1)));
}

}  // namespace

std::string QuotedCell(std::string_view field) {
  // Guarding an already guarded text keeps the round trip exact: "'=1" is written as "''=1" inside
  // quotes, and UnguardedCell turns that back into "'=1".
  const bool guard = StartsLikeFormula(field) || IsGuarded(field);
  if (!guard && field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
  std::string quoted = guard ? "\"'" : "\"";
  for (char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string_view UnguardedCell(std::string_view cell) { return IsGuarded(cell) ? cell.substr(1) : cell; }

std::variant<long long, CellRefusal> WholeNumberOfCell(std::string_view cell) {
  // Checked first also because text.front() below needs a character.
  if (cell.empty()) return CellRefusal{"is empty; a number is expected"};
  std::string text(cell);
  // A single comma with no point is taken as a decimal comma, so "12,0" becomes "12.0"; with two
  // commas the text is left as it is and refused below.
  if (text.find('.') == std::string::npos)
    if (const std::size_t comma = text.find(',');
        comma != std::string::npos && text.find(',', comma + 1) == std::string::npos)
      text[comma] = '.';
  double value = 0;
  const char* end = text.data() + text.size();
  // from_chars for double takes no leading plus, so one is skipped here.
  const char* start = text.data() + (text.front() == '+' ? 1 : 0);
  const auto [stop, error] = std::from_chars(start, end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value))
    return CellRefusal{"\"" + std::string(cell) + "\" is not a number"};
  if (value != std::floor(value)) return CellRefusal{std::string(cell) + " is not a whole number"};
  // The bound keeps the cast below inside long long, and every whole value up to it is exact in a
  // double.
  if (std::fabs(value) > 1e15) return CellRefusal{std::string(cell) + " is far too large"};
  return static_cast<long long>(value);
}

}  // namespace drib::exchange
