#include "common/FileIO.h"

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
#include <unistd.h>
#endif

namespace drib {
namespace fs = std::filesystem;

namespace {

IoError ErrorFromErrno(const fs::path& path, int error) {
  return {path.string(), std::strerror(error)};
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

FilePtr OpenForReading(const fs::path& path, std::optional<IoError>& error) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    error = IoError{path.string(), "It is a folder, not a file."};
    return nullptr;
  }
  errno = 0;
  FilePtr file(std::fopen(path.string().c_str(), "rb"));
  if (!file) error = ErrorFromErrno(path, errno ? errno : ENOENT);
  return file;
}

bool FlushToDisk(std::FILE* file) {
  if (std::fflush(file) != 0) return false;
#ifdef _WIN32
  return _commit(_fileno(file)) == 0;
#else
  return fsync(fileno(file)) == 0;
#endif
}

// Opens a new, exclusive temporary file beside `target`.
FilePtr CreateTemporaryBeside(const fs::path& target, fs::path& tempPath, int& error) {
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 16; ++attempt) {
    tempPath = target;
    tempPath += ".tmp" + std::to_string(random() % 1000000);
    errno = 0;
    FilePtr file(std::fopen(tempPath.string().c_str(), "wbx"));
    if (file) return file;
    error = errno;
    if (error != EEXIST) return nullptr;
  }
  return nullptr;
}

bool HasAnyWritePermission(fs::perms perms) {
  return (perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) !=
         fs::perms::none;
}

}  // namespace

Expected<Bytes> ReadFileStart(const fs::path& path, std::size_t count) {
  std::optional<IoError> error;
  FilePtr file = OpenForReading(path, error);
  if (!file) return *error;
  Bytes bytes(count);
  const std::size_t got = std::fread(bytes.data(), 1, count, file.get());
  if (got < count && std::ferror(file.get())) return ErrorFromErrno(path, errno ? errno : EIO);
  bytes.resize(got);
  return bytes;
}

Expected<Bytes> ReadWholeFile(const fs::path& path) {
  std::optional<IoError> error;
  FilePtr file = OpenForReading(path, error);
  if (!file) return *error;
  Bytes bytes;
  std::uint8_t chunk[65536];
  while (true) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
    bytes.insert(bytes.end(), chunk, chunk + got);
    if (got < sizeof chunk) break;
  }
  if (std::ferror(file.get())) return ErrorFromErrno(path, errno ? errno : EIO);
  return bytes;
}

std::optional<IoError> WriteFileAtomically(const fs::path& path, const Bytes& bytes) {
  std::error_code ec;
  fs::path target = path;
  if (fs::is_symlink(path, ec)) {
    target = fs::canonical(path, ec);
    if (ec) return IoError{path.string(), ec.message()};
  }
  const fs::file_status status = fs::status(target, ec);
  const bool exists = fs::exists(status);
  if (exists && fs::is_directory(status)) return IoError{path.string(), "It is a folder, not a file."};
  if (exists && !HasAnyWritePermission(status.permissions()))
    return IoError{path.string(), "The file is read-only."};

  fs::path tempPath;
  int error = 0;
  FilePtr temp = CreateTemporaryBeside(target, tempPath, error);
  if (!temp) return ErrorFromErrno(path, error ? error : EACCES);

  auto discard = [&](int why) {
    temp.reset();
    std::error_code ignored;
    fs::remove(tempPath, ignored);
    return ErrorFromErrno(path, why ? why : EIO);
  };
  errno = 0;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), temp.get()) != bytes.size())
    return discard(errno);
  if (!FlushToDisk(temp.get())) return discard(errno);
  temp.reset();

  if (exists) {
    fs::permissions(tempPath, status.permissions(), ec);
    if (ec) return discard(ec.value());
  }
  fs::rename(tempPath, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(tempPath, ignored);
    return IoError{path.string(), ec.message()};
  }
  return std::nullopt;
}

}  // namespace drib
