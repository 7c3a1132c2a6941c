#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/Bytes.h"
#include "common/Expected.h"

namespace drib::pp {

// The folder, beside the files, in which `pp u` keeps the packed original of
// every file it unpacks, under the file's own name, until `pp p` packs the
// file again. It is the record that makes the round trip exact: a pattern
// given to `pp p` packs only the recorded files of a folder that has a record,
// and a recorded file still as it was unpacked gets its original packed bytes
// back.
inline constexpr const char* kUnpackRecordFolder = "pp-unpacked";

class UnpackRecord {
 public:
  // The record of the folder that holds the files.
  explicit UnpackRecord(const std::filesystem::path& filesFolder);

  // Whether the folder has a record at all: without one, `pp p` packs every
  // file that is not packed yet.
  bool Exists() const;
  bool Holds(const std::string& name) const;

  // Keeps the packed original of the file `name`, replacing an older one.
  std::optional<IoError> Keep(const std::string& name, const Bytes& packed) const;
  // The packed original kept for the file.
  Expected<Bytes> Original(const std::string& name) const;
  // Forgets the file; the record goes when it holds no file any more.
  std::optional<IoError> Forget(const std::string& name) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace drib::pp
