/*
 * Makes the user's copy of the demo data, only once. CopyDemoDataOnce copies into a sibling folder
 * ending in ".partial", gives the owner read and write on everything in it through MakeWritable,
 * and then renames it into place. When any step fails, the partial folder is removed.
 */
#include "core/shell/DemoCopy.h"

#include <system_error>

namespace drib {
namespace fs = std::filesystem;

namespace {
constexpr auto kUserFile = fs::perms::owner_read | fs::perms::owner_write;
constexpr auto kUserFolder = fs::perms::owner_all;

// Adds owner permissions and never takes any away. The folder comes first, then each entry below
// it. A folder's own permissions are set before the iterator descends into it. The first entry
// that fails stops the walk and is reported with its path.
std::optional<IoError> MakeWritable(const fs::path& folder) {
  std::error_code ec;
  fs::permissions(folder, kUserFolder, fs::perm_options::add, ec);
  if (ec) return IoError{folder.string(), ec.message()};
  for (fs::recursive_directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
    fs::permissions(entry->path(), entry->is_directory(ec) ? kUserFolder : kUserFile, fs::perm_options::add, ec);
    if (ec) return IoError{entry->path().string(), ec.message()};
  }
  // An error from moving to the next entry is reported against the top folder.
  if (ec) return IoError{folder.string(), ec.message()};
  return std::nullopt;
}
}  // namespace

fs::path DemoCopyFolder(const fs::path& documentsFolder) { return documentsFolder / "Dribbledesk" / kDemoCopyName; }

Expected<DemoCopyMade> CopyDemoDataOnce(const fs::path& demo, const fs::path& copy) {
  std::error_code ec;
  // symlink_status makes a link at `copy`, even one that leads nowhere, count as an existing copy
  // that is kept.
  if (fs::exists(fs::symlink_status(copy, ec))) return DemoCopyMade{false};
  fs::create_directories(copy.parent_path(), ec);
  if (ec) return IoError{copy.parent_path().string(), ec.message()};
  fs::path partial = copy;
  partial += ".partial";
  // Clears a partial folder left by an interrupted earlier run, so the copy starts into nothing.
  fs::remove_all(partial, ec);
  const auto failed = [&](IoError error) -> Expected<DemoCopyMade> {
    std::error_code ignored;
    fs::remove_all(partial, ignored);
    return error;
  };
  fs::copy(demo, partial, fs::copy_options::recursive, ec);
  if (ec) return failed(IoError{demo.string(), ec.message()});
  if (auto error = MakeWritable(partial)) return failed(*error);
  // The rename comes last, so `copy` only ever appears whole.
  fs::rename(partial, copy, ec);
  if (ec) return failed(IoError{copy.string(), ec.message()});
  return DemoCopyMade{true};
}

}  // namespace drib
