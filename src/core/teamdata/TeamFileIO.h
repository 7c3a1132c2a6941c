#pragma once

#include <filesystem>
#include <optional>

#include "core/common/Expected.h"
#include "core/teamdata/TeamFile.h"

namespace drib {

struct TeamFileRead {
  bool packed = false;  // starts with "RNC": nothing was decoded
  TeamFile file;
};

// Reads and decodes a whole team file, or only notes that it is packed. A
// file that is not packed and larger than TeamFile::kMaxFileSize is refused
// before it is read, as is anything that is not a regular file.
Expected<TeamFileRead> ReadTeamFile(const std::filesystem::path& path);

// Writes the whole file as it is held (TeamFileImage): offset 0 and the bytes
// after the last record are those read when it was opened, never taken from
// what the file holds now, which another program may have changed, emptied,
// removed or packed. The file is either fully rewritten or left as it was.
std::optional<IoError> WriteTeamFile(const std::filesystem::path& path, const TeamFile& file);

}  // namespace drib
