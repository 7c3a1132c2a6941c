#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/common/Bytes.h"

namespace drib {

inline constexpr std::size_t kCsvRows = 16;

// One field of a line, unquoted, with the column (in characters, from 1) at
// which it begins.
struct CsvField {
  std::string text;
  std::size_t column = 1;
  bool operator==(const CsvField&) const = default;
};

// Why a file cannot be imported; `line` and `column` (in characters) count
// from 1, 0 when the reason is not about a line or a place in it.
struct CsvRefusal {
  std::size_t line = 0;
  std::size_t column = 0;
  std::string reason;
};

// Splits one line at its semicolons. A field in double quotes is unquoted, a
// doubled quote inside standing for one; a quote inside an unquoted field is
// an ordinary character. A semicolon in the line's first character belongs to
// the first field, as it always has. Refused (with the column, the line left
// 0): a quote that is not closed on the line, or one followed by more than a
// separator.
std::variant<std::vector<CsvField>, CsvRefusal> SplitCsvLine(std::string_view line);

// The four fields of one row, as code-page bytes: the name already in
// capitals by the rule of the name boxes, the nationality and the position
// codes of the game's lists.
struct CsvRow {
  std::string number, name, nationality, position;
};

// The rows of an import file, one a player: each line (ended by CR, CR LF or
// LF) holds number;name;nationality;position.
//
// Encoding: a file that starts with a UTF-16 byte order mark is UTF-16 (in
// that byte order); one that starts with a UTF-8 mark is UTF-8, and so is a
// file whose lines read are valid UTF-8 holding a character beyond ASCII
// (spreadsheets save UTF-8 without the mark; such a file is in practice never
// one of single-byte text). Their text is converted into `codePage`, and a
// character the code page lacks is refused with its line and column. Any
// other file is taken as bytes of `codePage`; a zero byte in it is refused
// (it is UTF-16 without its mark).
//
// Rows: a first line of four fields or more whose number field is not a
// number is a header; it is skipped when exactly 16 rows follow it (empty
// lines at the end aside), and the file is refused otherwise. Without a header the first 16 lines are the
// rows and further lines are not read. A row with fewer or more than four
// fields, and a nationality or position that is not a code of the game's
// lists (exactly, in capitals, without blanks), is refused with its line and
// column. Nothing is taken from a file that fails a check.
std::variant<std::array<CsvRow, kCsvRows>, CsvRefusal> ReadCsvImport(const Bytes& file, int codePage);

// The index of the nationality code or position label that equals the text
// exactly; 0 when none does.
int NationalityCode(std::string_view text);
int PositionCode(std::string_view text);

}  // namespace drib
