#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Expected.h"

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

// Whether the entries of the folder can be listed, and why not: a folder the
// user may not read lists no file at all, which would pass for a folder
// without team files.
std::optional<IoError> CheckFolderReadable(const std::filesystem::path& folder);

// The names of the folder's entries that are regular files, also through a
// link: never a folder, a named pipe, a device or a link that leads nowhere.
std::vector<std::string> ListRegularFiles(const std::filesystem::path& folder);

// `fileNames` are the regular files of the folder (ListRegularFiles).
DataFolderContents ClassifyDataFolder(std::vector<std::string> fileNames);

}  // namespace drib
