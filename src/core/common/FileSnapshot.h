#pragma once

#include <filesystem>

#include "core/common/Bytes.h"

namespace drib {

// What a file held when the program last read or wrote it, to tell whether
// another program has changed it since.
struct FileSnapshot {
  bool present = false;  // false: missing or unreadable then
  Bytes bytes;
};

FileSnapshot TakeFileSnapshot(const std::filesystem::path& path);

// The file now differs from the snapshot: other bytes, or it came or went.
bool ChangedSince(const FileSnapshot& snapshot, const std::filesystem::path& path);

}  // namespace drib
