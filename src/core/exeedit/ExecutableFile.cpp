/*
 * Opens a game executable only after checking that it is an existing regular file, writable when
 * asked, and long enough for the caller's last position, then records its size and identity from
 * the open handle. Every Read and Write passes CheckRange with 1-based positions; a Write also
 * needs read-write access and CheckStillTheSame, and is flushed to the device before success is
 * reported. CheckSameAs lets a separate opening compare itself with an earlier Fingerprint, and
 * CheckExecutable only opens and closes.
 */
#include "core/exeedit/ExecutableFile.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include "core/common/FileIO.h"
#include "core/common/FileIdentity.h"

#include <sys/stat.h>
#include <sys/types.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace drib::exe {
namespace fs = std::filesystem;

namespace {

IoError Error(const fs::path& path, std::string reason) { return {path.string(), std::move(reason)}; }

// Counts the file as read-only only when no write bit at all is set; if the status cannot be read
// it returns false and leaves the failure to the open that follows.
bool IsReadOnly(const fs::path& path) {
  std::error_code ec;
  const fs::perms perms = fs::status(path, ec).permissions();
  if (ec) return false;
  return (perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) == fs::perms::none;
}

// fflush only hands the stdio buffer to the system; fsync, or _commit on Windows, then pushes it
// to the device, and either step failing counts as a failed write.
bool FlushToDisk(std::FILE* file) {
  if (std::fflush(file) != 0) return false;
#ifdef _WIN32
  return _commit(_fileno(file)) == 0;
#else
  return fsync(fileno(file)) == 0;
#endif
}

#ifdef _WIN32
using FileStatus = struct _stat64;
// Status of the handle itself, not of the name, so it describes the file actually open even if the
// path now names another.
int StatusOfOpen(std::FILE* file, FileStatus& status) { return _fstat64(_fileno(file), &status); }
#else
using FileStatus = struct stat;
int StatusOfOpen(std::FILE* file, FileStatus& status) { return fstat(fileno(file), &status); }
#endif

// Turns the 1-based position into a zero-based offset for each platform's 64-bit seek, so position
// 1 seeks to offset 0.
bool Seek(std::FILE* file, Position position) {
#ifdef _WIN32
  return _fseeki64(file, static_cast<long long>(OffsetOf(position)), SEEK_SET) == 0;
#else
  return fseeko(file, static_cast<off_t>(OffsetOf(position)), SEEK_SET) == 0;
#endif
}

}  // namespace

Expected<ExecutableFile> ExecutableFile::Open(const fs::path& path, Access access, Position lastPosition) {
  std::error_code ec;
  if (path.empty() || !fs::exists(path, ec)) return Error(path, "The file does not exist.");
  if (fs::is_directory(path, ec)) return Error(path, "It is a folder, not a file.");
  // Opening a named pipe would wait for a writer, and a device has no end.
  if (!fs::is_regular_file(path, ec)) return Error(path, "It is not a regular file.");
  if (access == Access::ReadWrite && IsReadOnly(path))
    return Error(path, "The file is read-only, so it cannot be changed.");
  // Cleared so that a stale errno is not reported; EIO is reported when the open sets none.
  errno = 0;
  std::FILE* file = OpenFile(path, access == Access::ReadWrite ? "r+b" : "rb");
  if (!file) return Error(path, std::string("The file cannot be opened: ") + std::strerror(errno ? errno : EIO));
  // Wrapped at once so that the handle is closed by its owner on every later return.
  ExecutableFile opened(path, file, 0, access);
  FileStatus status {};
  if (StatusOfOpen(file, status) != 0)
    return Error(path, std::string("The size of the file cannot be read: ") + std::strerror(errno ? errno : EIO));
  const auto size = static_cast<std::uint64_t>(status.st_size);
  opened.size_ = size;
#ifdef _WIN32
  const auto identity = IdentityOfDescriptor(_fileno(file));
#else
  const auto identity = IdentityOfDescriptor(fileno(file));
#endif
  if (!identity) return Error(path, "The file cannot be opened: the system does not tell which file it is.");
  opened.identity_ = *identity;
  // Positions are 1-based, so a file of exactly lastPosition bytes holds the last position: with
  // lastPosition 1000, 999 bytes are refused and 1000 accepted.
  if (size < lastPosition)
    return Error(path, "The file is " + std::to_string(size) + " bytes long, but the editor needs at least " +
                           std::to_string(lastPosition) +
                           " bytes. It is not the game executable the editor was made for.");
  return opened;
}

std::optional<IoError> ExecutableFile::CheckStillTheSame() const {
  constexpr const char* kNothingWritten = " Nothing was written; close the window and open it again.";
  FileStatus open {};
  if (StatusOfOpen(file_.get(), open) != 0)
    return Error(path_, std::string("The file cannot be checked before writing: ") + std::strerror(errno ? errno : EIO) +
                            "." + kNothingWritten);
  // The size through the open handle catches a file cut or grown since opening.
  if (static_cast<std::uint64_t>(open.st_size) != size_)
    return Error(path_, "The file has changed since it was opened: it is now " + std::to_string(open.st_size) +
                            " bytes long, where it was " + std::to_string(size_) + "." + kNothingWritten);
  const std::string replaced = std::string("The file was replaced or removed since it was opened.") + kNothingWritten;
  // The identity through the path catches a rename, replacement or removal; a path that can no
  // longer be identified counts as replaced.
  const auto named = IdentityOfPath(path_);
  if (!named || *named != identity_) return Error(path_, replaced);
  return std::nullopt;
}

std::optional<IoError> ExecutableFile::CheckSameAs(const Fingerprint& earlier) const {
  constexpr const char* kNothingWritten = " Nothing was written; close the window and open it again.";
  // size_ is this opening's size, compared with the earlier opening's.
  if (earlier.size != size_)
    return Error(path_, "The file has changed since it was read: it is now " + std::to_string(size_) +
                            " bytes long, where it was " + std::to_string(earlier.size) + "." + kNothingWritten);
  if (earlier.device != identity_.device || earlier.number != identity_.number)
    return Error(path_, std::string("The file was replaced since it was read.") + kNothingWritten);
  return std::nullopt;
}

std::optional<IoError> ExecutableFile::CheckRange(Position first, std::size_t count) const {
  if (!file_) return Error(path_, "The file is not open.");
  // Position 0 is refused before OffsetOf would wrap to the largest offset. With a 100-byte file,
  // position 100 and count 1 end at offset 100 and pass; count 2 is refused.
  if (first < 1 || OffsetOf(first) + count > size_)
    return Error(path_, "Position " + std::to_string(first) + " and the " + std::to_string(count) +
                            " bytes from it do not lie inside the file of " + std::to_string(size_) + " bytes.");
  return std::nullopt;
}

Expected<Bytes> ExecutableFile::Read(Position first, std::size_t count) {
  if (auto error = CheckRange(first, count)) return *error;
  Bytes bytes(count);
  // A short read counts as failure, so a returned buffer always holds count bytes from the file.
  if (!Seek(file_.get(), first) || std::fread(bytes.data(), 1, count, file_.get()) != count)
    return Error(path_, "The file could not be read at position " + std::to_string(first) + ".");
  return bytes;
}

std::optional<IoError> ExecutableFile::Write(Position first, const Bytes& bytes) {
  // All refusals come before the seek, so a refused write changes no byte.
  if (access_ != Access::ReadWrite) return Error(path_, "The file was opened for reading only.");
  if (auto error = CheckRange(first, bytes.size())) return error;
  if (auto error = CheckStillTheSame()) return error;
  errno = 0;
  if (!Seek(file_.get(), first) || std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size() ||
      !FlushToDisk(file_.get()))
    return Error(path_, "The file could not be written at position " + std::to_string(first) + ": " +
                            std::strerror(errno ? errno : EIO));
  return std::nullopt;
}

std::optional<IoError> CheckExecutable(const fs::path& path, ExecutableFile::Access access, Position lastPosition) {
  // The opened file is closed again when the result goes out of scope at return.
  Expected<ExecutableFile> file = ExecutableFile::Open(path, access, lastPosition);
  if (!file) return file.error();
  return std::nullopt;
}

}  // namespace drib::exe
