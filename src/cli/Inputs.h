#pragma once

#include <string>
#include <vector>

#include "Console.h"
#include "folder/TeamFolder.h"

namespace drib::cli {

// The team files a command works on: the one file PATH names, or every
// team file of the folder PATH names. Files that cannot be read are reported
// on the console and left out.
struct TeamFiles {
  bool isFolder = false;
  bool complete = true;  // false when something could not be read
  std::vector<folder::FolderFile> files;
};
TeamFiles LoadTeamFiles(const std::string& path, Console& console, const std::string& action);

// Reports a packed file that a command cannot read.
void ReportPacked(const folder::FolderFile& file, Console& console, const std::string& path);

}  // namespace drib::cli
