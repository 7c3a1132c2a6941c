#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Expected.h"

namespace drib {

// The data folders whose Amiga files the editor unpacked and has not yet
// packed again, kept in the program folder from the moment an unpack starts
// until the pack at close has packed every file back. A run that never got
// to its close (killed, logged out of, a power cut) leaves its folders here
// for the next start to find.
inline constexpr const char* kFoldersToPackFile = "folders-to-pack.txt";

// One folder path a line, as the system names it; unreadable or missing: none.
std::vector<std::filesystem::path> ReadFoldersToPack(const std::filesystem::path& programFolder);

// Replaces the list whole; an empty list removes the file.
std::optional<IoError> WriteFoldersToPack(const std::filesystem::path& programFolder,
                                          const std::vector<std::filesystem::path>& folders);

}  // namespace drib
