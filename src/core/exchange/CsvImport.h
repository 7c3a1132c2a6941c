#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/Bytes.h"

namespace drib {

inline constexpr std::size_t kCsvRows = 16;

// Splits one line at its semicolons the way the import always has: the
// search starts at the second character (a semicolon in the first joins the
// first field), and every field from the fourth on runs up to and including
// the next separator, so in a line of five fields or more the fourth ends
// with ";". Gives one field more than separators were found.
std::vector<std::string> SplitCsvLine(std::string_view line);

// The four fields of one row, as code-page bytes.
struct CsvRow {
  std::string number, name, nationality, position;
};

// Why a file cannot be imported; `line` and `column` (in characters) count
// from 1, 0 when the reason is not about a line or a place in it.
struct CsvRefusal {
  std::size_t line = 0;
  std::size_t column = 0;
  std::string reason;
};

// The rows of an import file: its first 16 lines (ended by CR, CR LF or LF),
// each of which needs at least three separators from its second character
// on. A file that starts with a UTF-8 byte order mark is UTF-8, and so is a
// file whose 16 lines are valid UTF-8 holding a character beyond ASCII
// (spreadsheets save UTF-8 without the mark; such a file is in practice never
// one of single-byte text): it is converted into `codePage`, and a character
// the code page lacks is refused with its line and column. Any other file is taken as
// bytes of `codePage`. Nothing is taken from a file that fails the check.
std::variant<std::array<CsvRow, kCsvRows>, CsvRefusal> ReadCsvImport(const Bytes& file, int codePage);

// The index of the nationality code or position label that equals the text
// exactly; 0 when none does.
int NationalityCode(std::string_view text);
int PositionCode(std::string_view text);

}  // namespace drib
