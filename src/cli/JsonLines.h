#pragma once

#include <string>

#include "cli/Console.h"
#include "core/exchange/Json.h"
#include "core/folder/TeamFolder.h"

namespace drib::cli {

// --json: one object per line, with the field names and paths of the
// exported documents, so that a line can be filtered (jq) or matched with
// the document of its file.
void WriteJsonLine(Console& console, const exchange::Json& object);

// The start of a line about one file: its path and, when its number has
// one, its country.
exchange::Json FileJson(const folder::FolderFile& file, const std::string& path);

// "teams[3]" and "teams[3].players[7]", as paths in a document.
std::string TeamPath(std::size_t team);
std::string PlayerPath(std::size_t team, std::size_t player);

}  // namespace drib::cli
