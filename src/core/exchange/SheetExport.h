#pragma once

#include <ostream>
#include <string>

#include "core/exchange/SheetColumns.h"
#include "core/teamdata/TeamFile.h"

namespace drib::exchange {

// The spreadsheet tables: one row per player (where he is: file, country,
// team, row; every field of his record; the price label and stars the editor
// shows for him), or one row per team (file, country, team and the team's
// fields but its line-up). A table is UTF-8 with a byte order mark (the
// header writes it), lines end in CR LF; bytes no field interprets are
// hexadecimal after "0x", so spreadsheets keep them as text; cells are quoted
// where they must be, and one a spreadsheet would take for a formula is
// quoted after an apostrophe (see QuotedCell).
void WriteSheetHeader(std::ostream& out, SheetKind kind);
void WriteSheetRows(std::ostream& out, SheetKind kind, const std::string& fileName, const std::string& country,
                    const TeamFile& file, int codePage);

}  // namespace drib::exchange
