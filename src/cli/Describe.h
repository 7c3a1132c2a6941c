#pragma once

#include <optional>
#include <string>

#include "core/folder/TeamFolder.h"

namespace drib::cli {

// How the tool names places in a data folder: `TEAM.008 (ENGLAND)`,
// `team 3 "ASHBURY CITY"`, `player 7 "ALAN BARKOV"`; names in UTF-8.
std::string FileLabel(const folder::FolderFile& file);
std::string TeamLabel(const TeamRecord& team, std::size_t index, int codePage);
std::string PlayerLabel(const PlayerRecord& player, std::size_t row, int codePage);

}  // namespace drib::cli
