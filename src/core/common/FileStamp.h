#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

namespace drib {

// What tells whether a file is still the one read earlier: which file it is
// (device and file number; on Windows the volume's serial number and the
// file's index on it), its size and the time it was last written. A file
// replaced by a rename, rewritten in place or resized has another stamp.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t number = 0;
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // in the system's own unit

  bool SameFile(const FileStamp& other) const { return device == other.device && number == other.number; }
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file the path names, links followed; nothing, with the
// system's reason in `ec`, when it cannot be reached.
std::optional<FileStamp> StampOfFile(const std::filesystem::path& path, std::error_code& ec);

}  // namespace drib
