#include "FileIdentity.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>

#include <cerrno>
#endif

namespace drib::pp {

std::optional<std::string> FileIdentity(const std::filesystem::path& path, std::error_code& ec) {
  ec.clear();
#ifdef _WIN32
  // The volume's serial number and the file's index on it. Links are
  // followed, as stat follows them. On ReFS the index takes 128 bits, of
  // which these are the low 64, unique in practice if not by promise.
  const HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  BY_HANDLE_FILE_INFORMATION info;
  if (file == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(file, &info)) {
    ec = std::error_code(static_cast<int>(GetLastError()), std::system_category());
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    return std::nullopt;
  }
  CloseHandle(file);
  return std::to_string(info.dwVolumeSerialNumber) + ":" +
         std::to_string((std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow);
#else
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    ec = std::error_code(errno, std::generic_category());
    return std::nullopt;
  }
  return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
#endif
}

}  // namespace drib::pp
