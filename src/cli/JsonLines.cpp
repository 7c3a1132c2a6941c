/*
 * Writes --json records one object per line, each started from a file's path and its country, with
 * document paths such as teams[3].players[7].
 */
#include "cli/JsonLines.h"

namespace drib::cli {

void WriteJsonLine(Console& console, const exchange::Json& object) {
  // An indent of -1 keeps the whole object on one line, and the replace handler substitutes
  // invalid UTF-8 instead of throwing.
  console.out() << object.dump(-1, ' ', false, exchange::Json::error_handler_t::replace) << "\n";
}

exchange::Json FileJson(const folder::FolderFile& file, const std::string& path) {
  exchange::Json object = {{"file", path}};
  if (!file.country.empty()) object["country"] = file.country;
  return object;
}

std::string TeamPath(std::size_t team) { return "teams[" + std::to_string(team) + "]"; }

std::string PlayerPath(std::size_t team, std::size_t player) {
  return TeamPath(team) + ".players[" + std::to_string(player) + "]";
}

}  // namespace drib::cli
