/*
 * Writes a team file's teams as spreadsheet lines in the column order SheetColumns gives, after a
 * header line that begins with the UTF-8 byte order mark; every cell's text comes from ShowCell
 * and passes through QuotedCell.
 */
#include "core/exchange/SheetExport.h"

#include "core/exchange/SheetCells.h"

namespace drib::exchange {
namespace {

// cellOf gives a column's unquoted text. A comma goes before every cell but the first, and the
// line ends in CR LF.
void WriteCells(std::ostream& out, SheetKind kind, const auto& cellOf) {
  bool first = true;
  for (const SheetColumn& column : SheetColumns(kind)) {
    out << (first ? "" : ",") << QuotedCell(cellOf(column));
    first = false;
  }
  out << "\r\n";
}

}  // namespace

void WriteSheetHeader(std::ostream& out, SheetKind kind) {
  out << "\xEF\xBB\xBF";  // spreadsheets opened by a double-click then read UTF-8
  WriteCells(out, kind, [](const SheetColumn& column) { return std::string(column.header); });
}

void WriteSheetRows(std::ostream& out, SheetKind kind, const std::string& fileName, const std::string& country,
                    const TeamFile& file, int codePage) {
  const TextForm text(codePage);
  // A teams table gets one line per team; a players table gets kPlayerCount lines per team.
  const std::size_t rows = kind == SheetKind::Players ? TeamRecord::kPlayerCount : 1;
  for (std::size_t t = 0; t < file.teams.size(); ++t) {
    for (std::size_t row = 0; row < rows; ++row) {
      const SheetPlace place{fileName, country, t, row, &file.teams[t]};
      WriteCells(out, kind, [&](const SheetColumn& column) { return ShowCell(column, place, text); });
    }
  }
}

}  // namespace drib::exchange
