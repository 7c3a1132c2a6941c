#include "FileIdentity.h"

#include "common/FileStamp.h"

namespace drib::pp {

std::optional<std::string> FileIdentity(const std::filesystem::path& path, std::error_code& ec) {
  const std::optional<FileStamp> stamp = StampOfFile(path, ec);
  if (!stamp) return std::nullopt;
  return std::to_string(stamp->device) + ":" + std::to_string(stamp->number);
}

}  // namespace drib::pp
