/*
 * Whole-file reading and writing for tests, with text kept byte for byte and no line-end
 * translation.
 */
#include "support/TempDir.h"

#include <fstream>
#include <iterator>

namespace drib::testing {

Bytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened yields no bytes, because the stream gives an empty range.
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  // The string's chars are written unchanged.
  WriteBytes(path, Bytes(text.begin(), text.end()));
}

std::string ReadText(const std::filesystem::path& path) {
  const Bytes bytes = ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace drib::testing
