#include "FileIdentity.h"

#ifndef _WIN32
#include <sys/stat.h>

#include <cerrno>
#endif

namespace drib::pp {

std::optional<std::string> FileIdentity(const std::filesystem::path& path, std::error_code& ec) {
  ec.clear();
#ifdef _WIN32
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
  if (ec) return std::nullopt;
  return canonical.string();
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
