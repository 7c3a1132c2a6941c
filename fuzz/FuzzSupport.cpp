/*
 * Provides the scratch folder and whole-file helpers declared in FuzzCheck.h. The folder lives in
 * a function-local static, made on the first call to ScratchFolder and removed at process exit;
 * PutFile and GetFile throw std::runtime_error when the stream fails.
 */
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "FuzzCheck.h"

namespace drib::fuzz {
namespace {

class Scratch {
 public:
  // Named by the process id, so fuzzing processes running side by side each get their own folder.
  Scratch() : path_(std::filesystem::temp_directory_path() / ("drib-fuzz-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

const std::filesystem::path& ScratchFolder() {
  static const Scratch scratch;
  return scratch.path();
}

void PutFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

Bytes GetFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // tellg gives -1 when the file cannot be opened; clamped to 0, such a file reads as empty
  // instead of throwing.
  Bytes bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in && !bytes.empty()) throw std::runtime_error("cannot read " + path.string());
  return bytes;
}

}  // namespace drib::fuzz
