#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Bytes.h"
#include "core/common/Expected.h"

namespace drib {

// Reading takes regular files only: a folder, a named pipe or a device is
// refused with a reason, never opened in a way that could block or read
// without end.

// The most ReadWholeFile reads unless told otherwise: far above any file the
// program reads, far below what would exhaust memory.
inline constexpr std::size_t kDefaultReadLimit = 64u << 20;

// Opens a file as std::fopen does, by its full name: on Windows through the
// wide-character name, as the narrow one reaches only names of the ANSI code
// page (and not at all names given in UTF-8, as a path's string() is).
std::FILE* OpenFile(const std::filesystem::path& path, const char* mode);

// Reads the whole file; a file larger than `maxSize` is refused before any of
// it is read.
Expected<Bytes> ReadWholeFile(const std::filesystem::path& path, std::size_t maxSize = kDefaultReadLimit);

// Reads a stream that has no size of its own, such as standard input or a
// pipe, to its end; one that gives more than `maxSize` bytes is refused as
// soon as it does. `name` names it in an error.
Expected<Bytes> ReadWholeStream(std::FILE* stream, const std::string& name, std::size_t maxSize = kDefaultReadLimit);

// Reads a regular file as ReadWholeFile does, or a named pipe (FIFO) as a
// stream to its end, waiting for its writer as a reader of a pipe does.
// Where a pipe is expected: a command line's input, never a folder's files.
Expected<Bytes> ReadFileOrPipe(const std::filesystem::path& path, std::size_t maxSize = kDefaultReadLimit);

// Reads at most `count` bytes from the start of the file.
Expected<Bytes> ReadFileStart(const std::filesystem::path& path, std::size_t count);

// Replaces the file's contents with `bytes` so that the file is either
// completely rewritten or left exactly as it was: the bytes go to a temporary
// file in the same folder, are flushed to disk and then renamed over the
// original. The new file keeps the original's permission bits and, where the
// system allows it, its owner and group; other names of the file (hard links)
// keep the old contents. A file without any write permission is refused as
// read-only, as the user marked it so; a missing file is created. Symbolic
// links are followed, so the link stays a link.
std::optional<IoError> WriteFileAtomically(const std::filesystem::path& path, const Bytes& bytes);

// The same, asking `beforeReplacing` once the new contents are on disk, just
// before they replace the file: an error it gives leaves the file as it is
// and is the write's error.
using ReplaceCheck = std::function<std::optional<IoError>()>;
std::optional<IoError> WriteFileAtomically(const std::filesystem::path& path, const Bytes& bytes,
                                           const ReplaceCheck& beforeReplacing);

// A check for WriteFileAtomically: the file still holds `read`, what it held
// when it was read; else another program has written it meanwhile, and it is
// not replaced.
ReplaceCheck UnchangedSinceRead(const std::filesystem::path& path, Bytes read);

// The temporary file of a write in progress is named after its target:
// "NAME" becomes "NAME.dribtmp-" followed by six digits. Its writer holds a
// lock on it until it has been renamed.
bool IsTemporaryFileName(std::string_view name);

// Removes the temporary files in `folder` that no writer holds any more, left
// behind when a program writing them was killed. Returns their names.
std::vector<std::filesystem::path> RemoveAbandonedTemporaryFiles(const std::filesystem::path& folder);

}  // namespace drib
