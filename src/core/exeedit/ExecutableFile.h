#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/common/Bytes.h"
#include "core/common/Expected.h"
#include "core/common/FileIdentity.h"
#include "core/exeedit/ExePositions.h"

namespace drib::exe {

// A game executable opened for byte access at positions. It is never created,
// truncated or lengthened: a write that would reach past the last byte is
// refused, as is a write into a file that another program cut, replaced or
// removed since it was opened, and every write is flushed before it is
// reported done.
class ExecutableFile {
 public:
  enum class Access { Read, ReadWrite };

  // Refuses a missing file, a folder, anything else that is not a regular
  // file (a named pipe, a device), a file that cannot be opened, a
  // read-only file when writing is asked for, and a file that does not reach
  // `lastPosition`, the last position the caller will use.
  static Expected<ExecutableFile> Open(const std::filesystem::path& path, Access access, Position lastPosition);

  const std::filesystem::path& path() const { return path_; }
  std::uint64_t size() const { return size_; }
  bool isOpen() const { return file_ != nullptr; }
  void Close() { file_.reset(); }

  // What the file was when it was opened: which file, and how long.
  struct Fingerprint {
    std::uint64_t device = 0;
    std::uint64_t number = 0;
    std::uint64_t size = 0;
    bool operator==(const Fingerprint&) const = default;
  };
  Fingerprint fingerprint() const { return {identity_.device, identity_.number, size_}; }
  // For an editor that reads and writes through separate openings: refused,
  // with the reason, when this opening found another file, or one of
  // another length, than the earlier one that read what is to be written.
  std::optional<IoError> CheckSameAs(const Fingerprint& earlier) const;

  // `count` bytes from `first` on; refused when they do not all lie inside the file.
  Expected<Bytes> Read(Position first, std::size_t count);
  // `bytes` over the file from `first` on.
  std::optional<IoError> Write(Position first, const Bytes& bytes);
  std::optional<IoError> WriteByte(Position position, std::uint8_t value) { return Write(position, Bytes{value}); }

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  ExecutableFile(std::filesystem::path path, std::FILE* file, std::uint64_t size, Access access)
      : path_(std::move(path)), file_(file), size_(size), access_(access) {}

  std::optional<IoError> CheckRange(Position first, std::size_t count) const;
  // Refuses to write when the file was cut, grown, replaced or removed since
  // it was opened: the positions would no longer be the game's.
  std::optional<IoError> CheckStillTheSame() const;

  std::filesystem::path path_;
  std::unique_ptr<std::FILE, Closer> file_;
  std::uint64_t size_ = 0;
  FileIdentity identity_;  // of the file opened
  Access access_ = Access::Read;
};

// Opens and closes the file again: whether an editor can use it.
std::optional<IoError> CheckExecutable(const std::filesystem::path& path, ExecutableFile::Access access,
                                       Position lastPosition);

}  // namespace drib::exe
