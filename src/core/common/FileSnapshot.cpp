/*
 * Keeps a file's whole contents and compares them later, so a change is found by its bytes alone.
 */
#include "core/common/FileSnapshot.h"

#include "core/common/FileIO.h"

namespace drib {

FileSnapshot TakeFileSnapshot(const std::filesystem::path& path) {
  Expected<Bytes> read = ReadWholeFile(path);
  // A missing, unreadable or over-limit file counts as not present.
  if (!read) return {};
  return {true, std::move(read.value())};
}

bool ChangedSince(const FileSnapshot& snapshot, const std::filesystem::path& path) {
  const FileSnapshot now = TakeFileSnapshot(path);
  return now.present != snapshot.present || now.bytes != snapshot.bytes;
}

}  // namespace drib
