#pragma once

#include <ostream>
#include <string>

#include "teamdata/TeamFile.h"

namespace drib::exchange {

// One row per player for spreadsheets: where he is (file, country, team,
// row), every field of his record, and the price label and stars the editor
// shows for him. The table is UTF-8 with a byte order mark (the header
// writes it); bytes no field interprets are hexadecimal after "0x", so
// spreadsheets keep them as text; fields are quoted where they must be, and a
// field a spreadsheet would take for a formula (one beginning with "=", "+",
// "-", "@", a tab or a carriage return) is quoted after an apostrophe.
void WritePlayerCsvHeader(std::ostream& out);
void WritePlayerCsvRows(std::ostream& out, const std::string& fileName, const std::string& country,
                        const TeamFile& file, int codePage);

}  // namespace drib::exchange
