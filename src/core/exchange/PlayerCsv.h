#pragma once

#include <ostream>
#include <string>

#include "teamdata/TeamFile.h"

namespace drib::exchange {

// One row per player for spreadsheets: where he is (file, country, team,
// row), every field of his record, and the price label and stars the editor
// shows for him. Texts are UTF-8; fields are quoted where they must be.
void WritePlayerCsvHeader(std::ostream& out);
void WritePlayerCsvRows(std::ostream& out, const std::string& fileName, const std::string& country,
                        const TeamFile& file, int codePage);

}  // namespace drib::exchange
