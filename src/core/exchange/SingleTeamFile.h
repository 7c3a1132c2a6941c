#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/Expected.h"
#include "core/teamdata/TeamRecord.h"

namespace drib {

inline constexpr std::string_view kSingleTeamExtension = ".TEAM";

// The path an export writes to: the chosen path with ".TEAM" appended,
// unless it already ends so (in any case).
std::filesystem::path ExportTeamPath(const std::filesystem::path& chosen);

// Writes the record at the first byte of the file, creating it when missing.
// An existing file is overwritten from its start and keeps any bytes beyond
// the record. The file is replaced whole or not at all.
std::optional<IoError> WriteSingleTeamFile(const std::filesystem::path& path, const TeamRecord& team);

// The record at the start of an existing single-team file. A missing file,
// anything but a regular file, or one shorter than a record is refused with
// the reason.
Expected<TeamRecord> ReadSingleTeamFile(const std::filesystem::path& path);

// The team name's bytes with every zero byte left out, wherever it stands.
std::string TeamNameWithoutZeros(const TeamRecord& team);

// A name that is safe as one file name in any folder on every system: path
// separators, characters Windows does not allow in file names and control
// characters become "_", the names "." and ".." become "_" and "__", a
// leading dot (which would hide the file) becomes "_", and an empty name
// becomes `placeholder`. Any other character is kept.
std::string SafeFileName(std::string_view name, std::string_view placeholder = "NONAME");

}  // namespace drib
