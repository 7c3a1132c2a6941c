/*
 * Reads a file's stamp straight from the system: on Windows from a handle opened only to read
 * attributes, elsewhere from stat, which follows links. Both branches fill device, number, size
 * and write time for any file that can be reached, whatever its kind.
 */
#include "common/FileStamp.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>

#include <cerrno>
#endif

namespace drib {

std::optional<FileStamp> StampOfFile(const std::filesystem::path& path, std::error_code& ec) {
  ec.clear();
#ifdef _WIN32
  // On ReFS the file index takes 128 bits, of which these are the low 64,
  // unique in practice if not by promise.
  const HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  BY_HANDLE_FILE_INFORMATION info;
  // Either failure, the open or the query, is reported with GetLastError's code; the handle is
  // closed only when it was opened.
  if (file == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(file, &info)) {
    ec = std::error_code(static_cast<int>(GetLastError()), std::system_category());
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    return std::nullopt;
  }
  CloseHandle(file);
  FileStamp stamp;
  stamp.device = info.dwVolumeSerialNumber;
  stamp.number = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  stamp.size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  // Two 32-bit halves joined into one count of 100-nanosecond ticks.
  stamp.modified = static_cast<std::int64_t>((std::uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32) |
                                             info.ftLastWriteTime.dwLowDateTime);
  return stamp;
#else
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    ec = std::error_code(errno, std::generic_category());
    return std::nullopt;
  }
  FileStamp stamp;
  stamp.device = static_cast<std::uint64_t>(info.st_dev);
  stamp.number = static_cast<std::uint64_t>(info.st_ino);
  stamp.size = static_cast<std::uint64_t>(info.st_size);
  // Seconds times 10^9 plus the nanosecond part, e.g. 3 s and 7 ns give 3000000007.
  stamp.modified = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
  return stamp;
#endif
}

}  // namespace drib
