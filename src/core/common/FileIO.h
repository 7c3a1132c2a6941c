#pragma once

#include <filesystem>
#include <optional>

#include "common/Bytes.h"
#include "common/Expected.h"

namespace drib {

// Reads the whole file.
Expected<Bytes> ReadWholeFile(const std::filesystem::path& path);

// Reads at most `count` bytes from the start of the file.
Expected<Bytes> ReadFileStart(const std::filesystem::path& path, std::size_t count);

// Replaces the file's contents with `bytes` so that the file is either
// completely rewritten or left exactly as it was: the bytes go to a temporary
// file in the same folder, are flushed to disk and then renamed over the
// original, which keeps its permission bits. A file without any write
// permission is refused as read-only, as the user marked it so; a missing file
// is created. Symbolic links are followed, so the link stays a link.
std::optional<IoError> WriteFileAtomically(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace drib
