/*
 * Converts between UTF-8 byte strings and paths through char8_t strings, copying the bytes
 * unchanged either way.
 */
#include "core/common/Utf8Path.h"

namespace drib {

std::filesystem::path PathFromUtf8(std::string_view name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::string Utf8OfPath(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}

}  // namespace drib
