/*
 * Lists a folder and reads its file names as a game data folder. CheckFolderReadable only opens
 * the listing to learn whether it fails. ListRegularFiles gathers the names of the regular files.
 * ClassifyDataFolder sorts those names without regard to case and maps each name starting with
 * "TEAM" to a country through CountryOfFileName.
 */
#include "core/shell/DataFolder.h"

#include <algorithm>
#include <cctype>

#include "core/teamdata/ReferenceTables.h"

namespace drib {
namespace {
std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}
}  // namespace

std::optional<IoError> CheckFolderReadable(const std::filesystem::path& folder) {
  std::error_code ec;
  // Opening the listing is enough to learn whether it fails; no entry is read.
  const std::filesystem::directory_iterator listing(folder, ec);
  if (ec) return IoError{folder.string(), ec.message()};
  return std::nullopt;
}

std::vector<std::string> ListRegularFiles(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // An error while moving to the next entry ends the loop, and the names gathered so far are
  // returned.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // An entry whose type cannot be learnt is skipped, not treated as a failed listing.
    std::error_code typeError;
    if (std::filesystem::is_regular_file(it->path(), typeError)) names.push_back(it->path().filename().string());
  }
  return names;
}

DataFolderContents ClassifyDataFolder(std::vector<std::string> fileNames) {
  // Listings come in no fixed order on every system; file-name order puts the
  // countries in the order of their file numbers.
  for (std::string& name : fileNames) name = UpperCase(name) + '\0' + name;
  std::sort(fileNames.begin(), fileNames.end());
  DataFolderContents contents;
  for (const std::string& entry : fileNames) {
    const std::string upper = entry.substr(0, entry.find('\0'));
    const std::string original = entry.substr(entry.find('\0') + 1);
    // Any spelling of "TEAM" makes a name a candidate, but only a name spelt in capitals sets
    // hasTeamFiles.
    if (!upper.starts_with("TEAM")) continue;
    if (original.starts_with("TEAM")) contents.hasTeamFiles = true;
    std::string country = CountryOfFileName(upper);
    const bool listed = std::any_of(contents.countries.begin(), contents.countries.end(),
                                    [&](const CountryFile& file) { return file.country == country; });
    // A name no country is found for (empty) adds nothing, and a country already listed keeps its
    // first file.
    if (!country.empty() && !listed) contents.countries.push_back({std::move(country), original});
  }
  return contents;
}

}  // namespace drib
