/*
 * Keeps the list of folders still to pack as a text file in the program folder, one UTF-8 path per
 * line. Writing ends each path with '\n', and reading splits on '\n', drops a trailing '\r' and
 * skips empty lines, so a written list reads back the same.
 */
#include "core/teamdata/FoldersToPack.h"

#include <system_error>

#include "core/common/FileIO.h"

namespace drib {
namespace fs = std::filesystem;

namespace {
// The list is a handful of paths; anything far larger is not the list.
constexpr std::size_t kMaxListSize = 1u << 20;
}  // namespace

std::vector<fs::path> ReadFoldersToPack(const fs::path& programFolder) {
  std::vector<fs::path> folders;
  const Expected<Bytes> bytes = ReadWholeFile(programFolder / kFoldersToPackFile, kMaxListSize);
  // A list that is missing, unreadable or larger than 1 MiB reads as no folders.
  if (!bytes) return folders;
  std::string line;
  for (const std::uint8_t byte : bytes.value()) {
    // Only lines ended by '\n', as WriteFoldersToPack writes them, are added; bytes after the last
    // newline are not.
    if (byte == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) folders.push_back(fs::path(std::u8string(line.begin(), line.end())));
      line.clear();
    } else {
      line.push_back(static_cast<char>(byte));
    }
  }
  return folders;
}

std::optional<IoError> WriteFoldersToPack(const fs::path& programFolder, const std::vector<fs::path>& folders) {
  const fs::path file = programFolder / kFoldersToPackFile;
  if (folders.empty()) {
    std::error_code ec;
    // Removing a file that does not exist sets no error, so an empty list with no file on disk
    // succeeds.
    fs::remove(file, ec);
    if (ec) return IoError{file.string(), ec.message()};
    return std::nullopt;
  }
  Bytes bytes;
  for (const fs::path& folder : folders) {
    const std::u8string name = folder.u8string();
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.push_back('\n');
  }
  return WriteFileAtomically(file, bytes);
}

}  // namespace drib
