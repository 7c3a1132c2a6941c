/*
 * Keeps packed originals as files named after their entries, in the record folder under the files'
 * folder, reached by path through std::filesystem. Error codes are caught, so the queries answer
 * false instead of throwing.
 */
#include "UnpackRecord.h"

#include <system_error>

#include "common/FileIO.h"

namespace drib::pp {
namespace fs = std::filesystem;

UnpackRecord::UnpackRecord(const fs::path& filesFolder)
    : folder_((filesFolder.empty() ? fs::path(".") : filesFolder) / kUnpackRecordFolder) {}

bool UnpackRecord::Exists() const {
  std::error_code ec;
  return fs::is_directory(folder_, ec);
}

bool UnpackRecord::Holds(const std::string& name) const {
  std::error_code ec;
  return fs::is_regular_file(folder_ / name, ec);
}

std::optional<IoError> UnpackRecord::Keep(const std::string& name, const Bytes& packed) const {
  std::error_code ec;
  fs::create_directory(folder_, ec);
  if (ec) return IoError{folder_.string(), "The record of unpacked files cannot be made: " + ec.message()};
  return WriteFileAtomically(folder_ / name, packed);
}

Expected<Bytes> UnpackRecord::Original(const std::string& name) const { return ReadWholeFile(folder_ / name); }

std::optional<IoError> UnpackRecord::Forget(const std::string& name) const {
  std::error_code ec;
  fs::remove(folder_ / name, ec);
  if (ec) {
    return IoError{(folder_ / name).string(),
                   "It cannot be removed from the record of unpacked files: " + ec.message()};
  }
  // The record is removed only once it holds nothing; a failure here is ignored and Forget still
  // succeeds.
  if (fs::is_empty(folder_, ec) && !ec) fs::remove(folder_, ec);
  return std::nullopt;
}

}  // namespace drib::pp
