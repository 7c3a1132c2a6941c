/*
 * Reads whole files within a size limit and replaces files whole. Reading goes through
 * OpenForReading, which accepts only regular files and checks both the name and the opened file.
 * ReadFileOrPipe sends named pipes to ReadWholeStream instead. WriteFileAtomically writes into an
 * exclusive, locked temporary beside the target, named with ".dribtmp-" and six digits, flushes it
 * to disk, copies the old owner and permissions, runs an optional check, and then renames it over
 * the target. RemoveAbandonedTemporaryFiles deletes a temporary only when it can take its lock,
 * which a writer holds.
 */
#include "core/common/FileIO.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace drib {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryMark = ".dribtmp-";
constexpr std::size_t kTemporaryDigits = 6;

// The reason is the strerror text for the error, and the path is kept as given.
IoError ErrorFromErrno(const fs::path& path, int error) { return {path.string(), std::strerror(error)}; }

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

std::optional<IoError> RefuseUnlessRegular(const fs::path& path, const fs::file_status& status) {
  if (fs::is_directory(status)) return IoError{path.string(), "It is a folder, not a file."};
  if (!fs::is_regular_file(status)) return IoError{path.string(), "It is not a regular file."};
  return std::nullopt;
}

// Opens a regular file for reading and gives its size. What the name points
// to is checked before opening, as opening a named pipe waits for a writer,
// and again on the open file, in case it was swapped in between.
FilePtr OpenForReading(const fs::path& path, std::uintmax_t& size, std::optional<IoError>& error) {
  std::error_code ec;
  // fs::status follows links, so a link to a regular file is accepted.
  const fs::file_status status = fs::status(path, ec);
  if (ec) {
    error = IoError{path.string(), ec.message()};
    return nullptr;
  }
  // The assignment inside the condition both stores the refusal and tests it.
  if ((error = RefuseUnlessRegular(path, status))) return nullptr;
#ifdef _WIN32
  errno = 0;
  FilePtr file(OpenFile(path, "rb"));
  if (!file) {
    error = ErrorFromErrno(path, errno ? errno : ENOENT);
    return nullptr;
  }
  size = fs::file_size(path, ec);
  if (ec) {
    error = IoError{path.string(), ec.message()};
    return nullptr;
  }
#else
  // O_NONBLOCK keeps the open from waiting when a named pipe was put in place after the check, and
  // fstat then refuses that pipe.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = ErrorFromErrno(path, errno);
    return nullptr;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const int why = errno;
    close(fd);
    error = S_ISREG(info.st_mode) ? ErrorFromErrno(path, why) : IoError{path.string(), "It is not a regular file."};
    return nullptr;
  }
  // The size is taken from the open file, not from the name.
  size = static_cast<std::uintmax_t>(info.st_size);
  FilePtr file(fdopen(fd, "rb"));
  if (!file) {
    error = ErrorFromErrno(path, errno);
    // fdopen did not take the descriptor, so it is closed here.
    close(fd);
  }
#endif
  return file;
}

bool FlushToDisk(std::FILE* file) {
  if (std::fflush(file) != 0) return false;
#ifdef _WIN32
  // _commit is the Windows counterpart of fsync.
  return _commit(_fileno(file)) == 0;
#else
  return fsync(fileno(file)) == 0;
#endif
}

std::string TemporaryName(const fs::path& target, std::uint32_t number) {
  // The random number is reduced to at most six digits and padded with zeros: 4711 gives "004711",
  // and the name becomes "TEAM.008.dribtmp-004711".
  std::string digits = std::to_string(number % 1000000);
  digits.insert(0, kTemporaryDigits - digits.size(), '0');
  return target.filename().string() + std::string(kTemporaryMark) + digits;
}

// Opens a new, exclusive temporary file beside `target`, locked for as long
// as it is open so that no cleanup takes it for abandoned.
FilePtr CreateTemporaryBeside(const fs::path& target, fs::path& tempPath, int& error) {
  std::random_device seed;
  std::mt19937 random(seed());
  // The "x" mode fails when the name already exists. EEXIST leads to another random name, any
  // other error ends the attempts, and after 16 collisions nothing is returned.
  for (int attempt = 0; attempt < 16; ++attempt) {
    tempPath = target.parent_path() / TemporaryName(target, static_cast<std::uint32_t>(random()));
    errno = 0;
    FilePtr file(OpenFile(tempPath, "wbx"));
    if (file) {
#ifndef _WIN32
      // The lock lasts until the file is closed, so RemoveAbandonedTemporaryFiles cannot lock the
      // file and leaves it alone while it is open.
      flock(fileno(file.get()), LOCK_EX);
#endif
      return file;
    }
    error = errno;
    if (error != EEXIST) return nullptr;
  }
  return nullptr;
}

bool HasAnyWritePermission(fs::perms perms) {
  // Any write bit counts, for the owner, the group or others.
  return (perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) !=
         fs::perms::none;
}

// Gives the new file the owner and group of the one it replaces, or at least
// the group, as far as the user running the program may; a file it cannot
// give them to is still written, as before.
void KeepOwner([[maybe_unused]] std::FILE* temp, [[maybe_unused]] const fs::path& original) {
#ifndef _WIN32
  struct stat info {};
  if (stat(original.c_str(), &info) != 0) return;
  // When the owner cannot be set, only the group is tried, and a failure there is ignored.
  if (fchown(fileno(temp), info.st_uid, info.st_gid) != 0) {
    [[maybe_unused]] const int ignored = fchown(fileno(temp), static_cast<uid_t>(-1), info.st_gid);
  }
#endif
}

}  // namespace

Expected<Bytes> ReadFileStart(const fs::path& path, std::size_t count) {
  std::optional<IoError> error;
  std::uintmax_t size = 0;
  FilePtr file = OpenForReading(path, size, error);
  if (!file) return *error;
  Bytes bytes(count);
  // A file shorter than count is not an error: a 10-byte file read for 16 bytes gives 10 bytes.
  const std::size_t got = std::fread(bytes.data(), 1, count, file.get());
  if (got < count && std::ferror(file.get())) return ErrorFromErrno(path, errno ? errno : EIO);
  bytes.resize(got);
  return bytes;
}

Expected<Bytes> ReadWholeFile(const fs::path& path, std::size_t maxSize) {
  std::optional<IoError> error;
  std::uintmax_t size = 0;
  FilePtr file = OpenForReading(path, size, error);
  if (!file) return *error;
  const auto tooBig = [&](std::uintmax_t bytes) {
    return IoError{path.string(), "It is too big: " + std::to_string(bytes) + " bytes, where at most " +
                                      std::to_string(maxSize) + " are expected."};
  };
  if (size > maxSize) return tooBig(size);
  // The file may have grown since its size was taken: one byte more than the
  // limit is asked for, to notice.
  Bytes bytes(static_cast<std::size_t>(size) + 1);
  std::size_t got = 0;
  while (true) {
    got += std::fread(bytes.data() + got, 1, bytes.size() - got, file.get());
    // A read that fills the buffer grows it, doubling up to maxSize + 1. With size 100 and maxSize
    // 1000 the buffer starts at 101. A file that grew fills it, and the buffer goes to 202, then
    // 404, 808 and 1001. Reading 1001 bytes then means the file is too big.
    if (got < bytes.size() || got > maxSize) break;
    bytes.resize(std::min(bytes.size() * 2, maxSize + 1));
  }
  if (std::ferror(file.get())) return ErrorFromErrno(path, errno ? errno : EIO);
  if (got > maxSize) return tooBig(got);
  bytes.resize(got);
  return bytes;
}

Expected<Bytes> ReadWholeStream(std::FILE* stream, const std::string& name, std::size_t maxSize) {
  Bytes bytes;
  constexpr std::size_t kChunk = 64 * 1024;
  std::size_t got = 0;
  while (true) {
    // One byte more than the limit is asked for, to notice a stream that is too long.
    bytes.resize(std::min(got + kChunk, maxSize + 1));
    errno = 0;
    const std::size_t read = std::fread(bytes.data() + got, 1, bytes.size() - got, stream);
    got += read;
    // The message says "more than" because the full length of the stream is unknown.
    if (got > maxSize)
      return IoError{name, "It is too big: more than " + std::to_string(maxSize) + " bytes, where at most " +
                               std::to_string(maxSize) + " are expected."};
    // A short read ends the loop at end of file or on an error, without another fread.
    if (read == 0 || std::feof(stream) || std::ferror(stream)) break;
  }
  if (std::ferror(stream)) return ErrorFromErrno(name, errno ? errno : EIO);
  bytes.resize(got);
  return bytes;
}

std::FILE* OpenFile(const fs::path& path, const char* mode) {
#ifdef _WIN32
  const std::string narrow(mode);
  // _wfopen needs a wide mode string, so the mode is widened character by character so that wide
  // path names can be opened.
  return _wfopen(path.c_str(), std::wstring(narrow.begin(), narrow.end()).c_str());
#else
  return std::fopen(path.c_str(), mode);
#endif
}

Expected<Bytes> ReadFileOrPipe(const fs::path& path, std::size_t maxSize) {
  std::error_code ec;
  // When the status cannot be read, the path is not treated as a pipe, and ReadWholeFile reports
  // the error.
  if (!fs::is_fifo(fs::status(path, ec))) return ReadWholeFile(path, maxSize);
  errno = 0;
  // Opening a named pipe waits for a writer, and the pipe is then read as a stream of unknown
  // length.
  FilePtr pipe(OpenFile(path, "rb"));
  if (!pipe) return ErrorFromErrno(path, errno ? errno : ENOENT);
  return ReadWholeStream(pipe.get(), path.string(), maxSize);
}

std::optional<IoError> WriteFileAtomically(const fs::path& path, const Bytes& bytes) {
  return WriteFileAtomically(path, bytes, {});
}

std::optional<IoError> WriteFileAtomically(const fs::path& path, const Bytes& bytes,
                                           const ReplaceCheck& beforeReplacing) {
  std::error_code ec;
  fs::path target = path;
  // A link is resolved so that the temporary file and the rename go to the file it points to, and
  // the link itself stays in place.
  if (fs::is_symlink(path, ec)) {
    target = fs::canonical(path, ec);
    if (ec) return IoError{path.string(), ec.message()};
  }
  const fs::file_status status = fs::status(target, ec);
  const bool exists = fs::exists(status);
  if (exists) {
    if (std::optional<IoError> refused = RefuseUnlessRegular(path, status)) return refused;
    if (!HasAnyWritePermission(status.permissions())) return IoError{path.string(), "The file is read-only."};
  }

  fs::path tempPath;
  int error = 0;
  FilePtr temp = CreateTemporaryBeside(target, tempPath, error);
  // When no errno was recorded, EACCES is reported.
  if (!temp) return ErrorFromErrno(path, error ? error : EACCES);

  // Closes and removes the temporary, then reports why, or EIO when there is no reason.
  auto discard = [&](int why) {
    temp.reset();
    std::error_code ignored;
    fs::remove(tempPath, ignored);
    return ErrorFromErrno(path, why ? why : EIO);
  };
  errno = 0;
  // Empty bytes are not written, which leaves an empty file.
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), temp.get()) != bytes.size())
    return discard(errno);
  if (!FlushToDisk(temp.get())) return discard(errno);

  if (exists) {
    // Owner first: a change of owner can clear permission bits.
    KeepOwner(temp.get(), target);
    // The old file's permissions are copied. A new file keeps the mode it was created with.
    fs::permissions(tempPath, status.permissions(), ec);
    if (ec) return discard(ec.value());
  }
  if (beforeReplacing) {
    // The check runs after the data is on disk and just before the rename. A refusal removes the
    // temporary, leaves the target untouched and returns the check's own error.
    if (std::optional<IoError> refused = beforeReplacing()) {
      discard(0);
      return refused;
    }
  }
#ifdef _WIN32
  temp.reset();  // Windows renames no open file
#endif
  // The rename replaces the target with the temporary file.
  fs::rename(tempPath, target, ec);
  if (ec) {
    temp.reset();
    std::error_code ignored;
    fs::remove(tempPath, ignored);
    return IoError{path.string(), ec.message()};
  }
  return std::nullopt;
}

bool IsTemporaryFileName(std::string_view name) {
  const std::size_t mark = name.rfind(kTemporaryMark);
  // A mark at position 0 has no target name before it, so the name is not one of these
  // temporaries.
  if (mark == std::string_view::npos || mark == 0) return false;
  const std::string_view digits = name.substr(mark + kTemporaryMark.size());
  // Exactly six digits must follow the last mark: "TEAM.008.dribtmp-004711" matches, and
  // "TEAM.008.dribtmp-47" does not.
  return digits.size() == kTemporaryDigits &&
         digits.find_first_not_of("0123456789") == std::string_view::npos;
}

std::vector<fs::path> RemoveAbandonedTemporaryFiles(const fs::path& folder) {
  std::vector<fs::path> removed;
  std::error_code ec;
  // An error ends the scan, and the files removed so far are returned.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path path = it->path();
    if (!IsTemporaryFileName(path.filename().string()) || !it->is_regular_file(ec)) continue;
#ifdef _WIN32
    // A file still being written cannot be removed there.
    std::error_code notRemoved;
    if (fs::remove(path, notRemoved)) removed.push_back(path.filename());
#else
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    // A temporary still open in a writer fails the non-blocking lock and is kept. Only the file
    // names of removed files are returned.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && unlink(path.c_str()) == 0) removed.push_back(path.filename());
    close(fd);
#endif
  }
  return removed;
}

ReplaceCheck UnchangedSinceRead(const std::filesystem::path& path, Bytes read) {
  // The check holds its own copies of the path and the bytes, so it can run after the caller's
  // values are gone.
  return [path, read = std::move(read)]() -> std::optional<IoError> {
    const Expected<Bytes> now = ReadWholeFile(path);
    // The file is read again and compared byte for byte. A failed read also refuses the write.
    if (now && now.value() == read) return std::nullopt;
    return IoError{path.string(), "changed on disk since it was read; not written"};
  };
}

}  // namespace drib
