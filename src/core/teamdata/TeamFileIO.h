#pragma once

#include <filesystem>
#include <optional>

#include "common/Expected.h"
#include "teamdata/TeamFile.h"

namespace drib {

struct TeamFileRead {
  bool packed = false;  // starts with "RNC": nothing was decoded
  TeamFile file;
};

// Reads and decodes a whole team file, or only notes that it is packed. A
// file that is not packed and larger than TeamFile::kMaxFileSize is refused
// before it is read, as is anything that is not a regular file.
Expected<TeamFileRead> ReadTeamFile(const std::filesystem::path& path);

// Writes the count and every record into the file at `path`, keeping its
// offset 0 and whatever lies after the last record. The file is either fully
// rewritten or left as it was; a missing file is created with a zero at offset 0.
std::optional<IoError> WriteTeamFile(const std::filesystem::path& path, const TeamFile& file);

}  // namespace drib
