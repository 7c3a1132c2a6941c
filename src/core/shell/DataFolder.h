#pragma once

#include <string>
#include <vector>

namespace drib {

// What a data folder's file names tell: the countries whose team files are
// there, and whether any name begins with "TEAM" in capitals (which is what
// makes the folder a data folder, even when no country is recognised).
struct CountryFile {
  std::string country;
  std::string fileName;  // as the folder spells it ("team.013" on a case-sensitive system)
  bool operator==(const CountryFile&) const = default;
};
struct DataFolderContents {
  // In the order of their file numbers, each country once. Of two spellings
  // of one file name, the one in capitals ("TEAM.008") is taken when the
  // folder holds it, else the first in name order.
  std::vector<CountryFile> countries;
  bool hasTeamFiles = false;
};

// `fileNames` are the plain files of the folder (no folders, hidden or system files).
DataFolderContents ClassifyDataFolder(std::vector<std::string> fileNames);

}  // namespace drib
