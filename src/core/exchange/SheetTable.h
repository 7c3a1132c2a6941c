#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "core/common/Bytes.h"

namespace drib::exchange {

// A table as spreadsheets write it: a header line, then a record a line.
struct SheetRecord {
  std::size_t line = 0;  // where the record begins, from 1
  std::vector<std::string> cells;
};

struct SheetTable {
  std::vector<std::string> header;
  std::vector<SheetRecord> records;
};

struct SheetTableFault {
  std::size_t line = 0;
  std::string reason;
};

// Reads a comma-separated table in the forms spreadsheets save it:
// - text in UTF-8 with or without a byte order mark, in UTF-16 with its mark,
//   or else in Windows-1252 (what a spreadsheet saves as plain "CSV");
// - cells separated by "," or ";", whichever the header line uses;
// - lines ended by CR LF, LF or CR;
// - cells in double quotes, holding separators, line breaks and doubled quotes.
// Text comes back as UTF-8. Empty lines, and lines of empty cells only, are
// left out. A quote that is never closed, and text after a closing quote,
// are faults.
std::variant<SheetTable, SheetTableFault> ReadSheetTable(const Bytes& bytes);

}  // namespace drib::exchange
