#pragma once

#include <string>
#include <vector>

namespace drib {

// What a data folder's file names tell: the countries whose team files are
// there, and whether any name begins with "TEAM" in capitals (which is what
// makes the folder a data folder, even when no country is recognised).
struct DataFolderContents {
  std::vector<std::string> countries;  // in the order of their file numbers
  bool hasTeamFiles = false;
};

// `fileNames` are the plain files of the folder (no folders, hidden or system files).
DataFolderContents ClassifyDataFolder(std::vector<std::string> fileNames);

}  // namespace drib
