#include "core/teamdata/TeamFileIO.h"

#include "core/common/FileIO.h"

namespace drib {

// A packed file is only noted, whatever its size; any other is read only
// when it is no larger than a team file can be.
Expected<TeamFileRead> ReadTeamFile(const std::filesystem::path& path) {
  const Expected<Bytes> start = ReadFileStart(path, 3);
  if (!start) return start.error();
  if (IsPackedFile(start.value())) return TeamFileRead{true, {}};
  Expected<Bytes> bytes = ReadWholeFile(path, TeamFile::kMaxFileSize);
  if (!bytes) return bytes.error();
  return TeamFileRead{false, DecodeTeamFile(bytes.value())};
}

std::optional<IoError> WriteTeamFile(const std::filesystem::path& path, const TeamFile& file) {
  return WriteFileAtomically(path, TeamFileImage(file));
}

}  // namespace drib
