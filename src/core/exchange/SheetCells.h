#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace drib::exchange {

// The cells of the spreadsheet tables, as the export writes them and the
// import reads them back.

// A field as a cell of a comma-separated line: a text a spreadsheet would
// take for a formula (one beginning with "=", "+", "-", "@", a tab or a
// carriage return) gets a leading apostrophe and quotes, as the usual advice
// against formula injection has it; so does a text that begins with an
// apostrophe before one of those, so that the import, which takes one such
// apostrophe away, gives it back whole. A field holding a separator, quote or
// line break is quoted, its quotes doubled.
std::string QuotedCell(std::string_view field);

// The text of a cell with the export's apostrophe taken away again.
std::string_view UnguardedCell(std::string_view cell);

// A whole number as spreadsheets write it: "12", "12.0", "1.2E1", or with a
// decimal comma ("12,0"); otherwise why not.
struct CellRefusal {
  std::string reason;
};
std::variant<long long, CellRefusal> WholeNumberOfCell(std::string_view cell);

}  // namespace drib::exchange
