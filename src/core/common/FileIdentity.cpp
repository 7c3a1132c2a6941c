/*
 * Finds which regular file a path or an open descriptor leads to, and its stamp, through the
 * system's own calls: on Windows by opening a handle that reads no data and asking for its file
 * information, elsewhere by stat and fstat. One private helper per platform turns that information
 * into a FileIdentity and gives none for anything but a regular file, so every public function
 * applies the same test. A failure puts the system's code in the caller's error_code; a file that
 * is reached but is no regular file gets a fixed code instead.
 */
#include "core/common/FileIdentity.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>

#include <cerrno>
#endif

namespace drib {

std::optional<FileIdentity> IdentityOfPath(const std::filesystem::path& path) {
  std::error_code ignored;
  return IdentityOfPath(path, ignored);
}

#ifdef _WIN32
namespace {
// A failed open, a handle that is no disk file (a pipe or a console) and a folder all give none;
// the 64-bit index joins two 32-bit halves, the high one shifted up by 32.
std::optional<FileIdentity> IdentityOfHandle(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info;
  if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK ||
      !GetFileInformationByHandle(handle, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return std::nullopt;
  return FileIdentity{std::uint64_t{info.dwVolumeSerialNumber},
                      (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}
}  // namespace

std::optional<FileIdentity> IdentityOfPath(const std::filesystem::path& path, std::error_code& ec) {
  ec.clear();
  // Access 0 asks only for metadata; FILE_FLAG_BACKUP_SEMANTICS lets CreateFileW open a folder at
  // all, so a folder is refused by IdentityOfHandle rather than by the open.
  const HANDLE handle = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    ec = std::error_code(static_cast<int>(GetLastError()), std::system_category());
    return std::nullopt;
  }
  const auto identity = IdentityOfHandle(handle);
  // The file was reached, so the system gave no reason: ERROR_INVALID_FUNCTION is the one
  // reported.
  if (!identity) ec = std::error_code(ERROR_INVALID_FUNCTION, std::system_category());
  CloseHandle(handle);
  return identity;
}

std::optional<FileIdentity> IdentityOfDescriptor(int descriptor) {
  // The descriptor keeps ownership of its underlying handle, so it is not closed here.
  return IdentityOfHandle(reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)));
}

std::optional<FileStamp> StampOfFile(const std::filesystem::path& path, std::error_code& ec) {
  ec.clear();
  const HANDLE handle = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  BY_HANDLE_FILE_INFORMATION info;
  const std::optional<FileIdentity> identity = IdentityOfHandle(handle);
  // The information is asked for a second time, for the size and write time that IdentityOfHandle
  // does not pass back.
  if (!identity || !GetFileInformationByHandle(handle, &info)) {
    // A failed open keeps the system's last error; an open handle that is no regular disk file is
    // reported as ERROR_INVALID_FUNCTION.
    ec = std::error_code(handle == INVALID_HANDLE_VALUE ? static_cast<int>(GetLastError()) : ERROR_INVALID_FUNCTION,
                         std::system_category());
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    return std::nullopt;
  }
  CloseHandle(handle);
  // The write time stays in FILETIME's unit of 100 nanoseconds, joined from its two 32-bit halves.
  return FileStamp{*identity, (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow,
                   static_cast<std::int64_t>((std::uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32) |
                                             info.ftLastWriteTime.dwLowDateTime)};
}
#else
namespace {
std::optional<FileIdentity> IdentityOfStatus(const struct stat& status) {
  // stat has already followed any link; folders, pipes, sockets and devices fail S_ISREG.
  if (!S_ISREG(status.st_mode)) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}
}  // namespace

std::optional<FileIdentity> IdentityOfPath(const std::filesystem::path& path, std::error_code& ec) {
  ec.clear();
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    ec = std::error_code(errno, std::generic_category());
    return std::nullopt;
  }
  const auto identity = IdentityOfStatus(status);
  if (!identity) ec = std::make_error_code(std::errc::invalid_argument);
  return identity;
}

std::optional<FileIdentity> IdentityOfDescriptor(int descriptor) {
  struct stat status {};
  // With no error_code to fill, a failed fstat, such as on a closed descriptor, gives none without
  // a reason.
  if (fstat(descriptor, &status) != 0) return std::nullopt;
  return IdentityOfStatus(status);
}

std::optional<FileStamp> StampOfFile(const std::filesystem::path& path, std::error_code& ec) {
  ec.clear();
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    ec = std::error_code(errno, std::generic_category());
    return std::nullopt;
  }
  const std::optional<FileIdentity> identity = IdentityOfStatus(status);
  if (!identity) {
    ec = std::make_error_code(std::errc::invalid_argument);
    return std::nullopt;
  }
  // Nanoseconds: 2 s and 500 ns give 2000000500.
  return FileStamp{*identity, static_cast<std::uint64_t>(status.st_size),
                   static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}
#endif

}  // namespace drib
