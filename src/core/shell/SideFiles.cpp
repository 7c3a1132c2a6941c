#include "core/shell/SideFiles.h"

#include <algorithm>
#include <cctype>

namespace drib {
namespace {

bool SameNameWithoutCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool IsRegularFile(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string LogoFileName(int generalNumber) { return std::to_string(generalNumber) + ".bmp"; }

std::optional<std::filesystem::path> FindFileWithoutCase(const std::filesystem::path& folder, std::string_view name) {
  const std::filesystem::path exact = folder / std::string(name);
#ifndef _WIN32
  // Where names differ by case, the exact name is the name the folder has.
  if (IsRegularFile(exact)) return exact;
#endif
  std::optional<std::filesystem::path> found;
  std::string foundName;
  std::error_code ec;
  for (std::filesystem::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
    // As UTF-8, which every name converts to (the narrow form may not on Windows).
    const std::u8string utf8 = entry->path().filename().u8string();
    const std::string entryName(utf8.begin(), utf8.end());
    if (!SameNameWithoutCase(entryName, name) || !IsRegularFile(entry->path())) continue;
    if (!found || entryName < foundName) {
      found = entry->path();
      foundName = entryName;
    }
  }
#ifdef _WIN32
  // Windows opens the exact name whatever the case of the name on disk; the
  // listing gave that name as the folder spells it, for messages. A folder
  // that cannot be listed may still open the file.
  if (!found && IsRegularFile(exact)) return exact;
#endif
  return found;
}

}  // namespace drib
