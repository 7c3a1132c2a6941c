/*
 * Lists the regular files in a folder's pp-unpacked record, sorted by name, leaving out links and
 * temporary files.
 */
#include "core/teamdata/UnpackRecordListing.h"

#include <algorithm>
#include <system_error>

#include "core/common/FileIO.h"

namespace drib {
namespace fs = std::filesystem;

std::vector<std::string> FilesLeftUnpacked(const fs::path& folder) {
  std::vector<std::string> names;
  const fs::path record = folder / kUnpackRecordFolder;
  std::error_code ec;
  if (fs::is_symlink(record, ec) || !fs::is_directory(record, ec)) return names;
  // An error while iterating ends the loop, and the names read so far are returned.
  for (fs::directory_iterator it(record, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code kind;
    // A failed status check reads as "not a regular file", so that entry is left out.
    if (it->is_regular_file(kind) && !it->is_symlink(kind) && !IsTemporaryFileName(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace drib
