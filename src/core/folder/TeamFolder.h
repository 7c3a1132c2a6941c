#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Bytes.h"
#include "core/common/Expected.h"
#include "core/teamdata/TeamFile.h"

namespace drib::folder {

// One team file of a data folder, read whole.
struct FolderFile {
  std::string fileName;  // as it is on disk
  std::string country;   // of its file number; empty when the number has no country
  bool packed = false;   // begins with "RNC": not decoded
  Bytes image;           // the bytes on disk
  TeamFile teams;        // decoded; empty when packed
};

// "TEAM." followed by three digits, in any case.
bool IsTeamFileName(std::string_view name);

// Reads one team file.
Expected<FolderFile> ReadFolderFile(const std::filesystem::path& path);
// A team file from bytes read elsewhere (a pipe, standard input), named `fileName`.
FolderFile MakeFolderFile(std::string fileName, Bytes image);

// The team files of a folder that the editor would open, sorted by name.
// Files that cannot be read are left out and reported in `errors`.
struct FolderScan {
  std::vector<FolderFile> files;
  std::vector<IoError> errors;
};
using ScanProgress = std::function<void(std::size_t done, std::size_t total, const std::string& fileName)>;
Expected<FolderScan> ScanTeamFolder(const std::filesystem::path& folder, const ScanProgress& progress = {});

// The team file paths of a folder, sorted by name.
Expected<std::vector<std::filesystem::path>> ListTeamFiles(const std::filesystem::path& folder);

}  // namespace drib::folder
