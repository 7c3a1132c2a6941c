#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

namespace drib {

// What tells one file from another however it is reached (another name, a
// link, an open descriptor such as standard input): its device and file
// number, on Windows the volume's serial number and the file's index on it.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t number = 0;
  auto operator<=>(const FileIdentity&) const = default;
};

// Of regular files only: none for a folder, a pipe, a terminal or a device,
// which no write replaces, and none when the file does not exist or the
// system does not tell. Links are followed.
std::optional<FileIdentity> IdentityOfPath(const std::filesystem::path& path);
// The same, with the system's reason in `ec` when there is none. Found
// through the name as given, so it works also in folders whose absolute path
// is longer than the system allows.
std::optional<FileIdentity> IdentityOfPath(const std::filesystem::path& path, std::error_code& ec);
// The regular file an open descriptor (0 for standard input) leads to.
std::optional<FileIdentity> IdentityOfDescriptor(int descriptor);

// What tells whether a file is still the one read earlier: which file it is,
// its size and the time it was last written. A file replaced by a rename,
// rewritten in place or resized has another stamp.
struct FileStamp {
  FileIdentity identity;
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // in the system's own unit
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the regular file the path names, links followed; nothing,
// with the system's reason in `ec`, when it cannot be reached or is no
// regular file.
std::optional<FileStamp> StampOfFile(const std::filesystem::path& path, std::error_code& ec);

}  // namespace drib
