/*
 * Builds printed labels: a file name, with its country in parentheses when one is known, and team
 * or player labels that join the index with the name converted from the code page to UTF-8.
 */
#include "cli/Describe.h"

#include "core/text/CodePage.h"

namespace drib::cli {

std::string FileLabel(const folder::FolderFile& file) {
  return file.country.empty() ? file.fileName : file.fileName + " (" + file.country + ")";
}

std::string TeamLabel(const TeamRecord& team, std::size_t index, int codePage) {
  return "team " + std::to_string(index) + " \"" + CodePageToUtf8(team.teamName(), codePage) + "\"";
}

std::string PlayerLabel(const PlayerRecord& player, std::size_t row, int codePage) {
  return "player " + std::to_string(row) + " \"" + CodePageToUtf8(player.playerName(), codePage) + "\"";
}

}  // namespace drib::cli
