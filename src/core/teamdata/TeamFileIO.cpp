#include "teamdata/TeamFileIO.h"

#include "common/FileIO.h"

namespace drib {

Expected<TeamFileRead> ReadTeamFile(const std::filesystem::path& path) {
  Expected<Bytes> bytes = ReadWholeFile(path);
  if (!bytes) return bytes.error();
  if (IsPackedFile(bytes.value())) return TeamFileRead{true, {}};
  return TeamFileRead{false, DecodeTeamFile(bytes.value())};
}

std::optional<IoError> WriteTeamFile(const std::filesystem::path& path, const TeamFile& file) {
  Bytes image;
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    Expected<Bytes> current = ReadWholeFile(path);
    if (!current) return current.error();
    image = std::move(current).value();
  }
  EncodeTeamFile(file, image);
  return WriteFileAtomically(path, image);
}

}  // namespace drib
