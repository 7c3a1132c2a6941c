/*
 * Reads the team files of a data folder. ListTeamFiles keeps names of the form "TEAM." plus three
 * digits in any case and sorts them ignoring case, ScanTeamFolder reads each through
 * ReadFolderFile, and MakeFolderFile decodes the bytes unless they are packed. A file that cannot
 * be read becomes an entry in the scan's errors and the scan goes on, while a folder that cannot
 * be listed fails the whole scan.
 */
#include "core/folder/TeamFolder.h"

#include <algorithm>
#include <cctype>

#include "core/common/FileIO.h"
#include "core/teamdata/ReferenceTables.h"

namespace drib::folder {
namespace {

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

bool IsTeamFileName(std::string_view name) {
  // Eight characters are "TEAM." and three digits: "team.013" passes, "TEAM.13" and "TEAM.0130"
  // fail.
  if (name.size() != 8) return false;
  const std::string upper = UpperCase(std::string(name));
  return upper.starts_with("TEAM.") &&
         std::all_of(upper.begin() + 5, upper.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Expected<FolderFile> ReadFolderFile(const std::filesystem::path& path) {
  Expected<Bytes> bytes = ReadWholeFile(path);
  if (!bytes) return bytes.error();
  return MakeFolderFile(path.filename().string(), std::move(bytes).value());
}

FolderFile MakeFolderFile(std::string fileName, Bytes image) {
  FolderFile file;
  file.fileName = std::move(fileName);
  // The country is looked up from the upper-cased name, so the case on disk does not matter.
  file.country = CountryOfFileName(UpperCase(file.fileName));
  file.image = std::move(image);
  file.packed = IsPackedFile(file.image);
  // A packed file keeps only its raw bytes; its teams stay empty, which later checks and searches
  // rely on.
  if (!file.packed) file.teams = DecodeTeamFile(file.image);
  return file;
}

Expected<std::vector<std::filesystem::path>> ListTeamFiles(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  // A folder that cannot be opened fails at once with its path and the system's message.
  if (ec) return IoError{folder.string(), ec.message()};
  std::vector<std::filesystem::path> paths;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    // An error while stepping to the next entry abandons the whole listing rather than returning
    // part of it.
    if (ec) return IoError{folder.string(), ec.message()};
    if (IsTeamFileName(it->path().filename().string()) && it->is_regular_file(ec)) paths.push_back(it->path());
  }
  // Sorting by upper-case name puts "team.002" before "TEAM.010" whatever the case on disk.
  std::sort(paths.begin(), paths.end(), [](const auto& a, const auto& b) {
    return UpperCase(a.filename().string()) < UpperCase(b.filename().string());
  });
  return paths;
}

Expected<FolderScan> ScanTeamFolder(const std::filesystem::path& folder, const ScanProgress& progress) {
  Expected<std::vector<std::filesystem::path>> paths = ListTeamFiles(folder);
  if (!paths) return paths.error();
  FolderScan scan;
  for (std::size_t i = 0; i < paths.value().size(); ++i) {
    const std::filesystem::path& path = paths.value()[i];
    // Progress is reported before each read with the count done so far, then once more at the end
    // with done equal to total and no name.
    if (progress) progress(i, paths.value().size(), path.filename().string());
    Expected<FolderFile> file = ReadFolderFile(path);
    // A failed read is kept in errors and the remaining files are still read.
    if (file)
      scan.files.push_back(std::move(file).value());
    else
      scan.errors.push_back(file.error());
  }
  if (progress) progress(paths.value().size(), paths.value().size(), "");
  return scan;
}

}  // namespace drib::folder
