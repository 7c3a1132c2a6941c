#pragma once

#include <filesystem>
#include <optional>

#include "common/Expected.h"

namespace drib {

// An installation marks the folder of its executable with this file, because
// an installed folder is not the user's to write: the editor then keeps
// config.ini, kitsO.bmp, logos/ and players/ in a folder of the user's own.
inline constexpr const char* kInstalledMarkerName = "installed.txt";

// The program folder: `executableFolder` itself when run from where it was
// built (or unpacked), `userFolder` when `executableFolder` holds the marker.
std::filesystem::path ChooseProgramFolder(const std::filesystem::path& executableFolder,
                                          const std::filesystem::path& userFolder);

// Makes `userFolder` ready to serve as the program folder of an installation
// at `installFolder`: creates it with logos/ and players/ and copies the kit
// sheet into it when it has none. What the user keeps there is never replaced.
std::optional<IoError> PrepareUserProgramFolder(const std::filesystem::path& installFolder,
                                                const std::filesystem::path& userFolder);

}  // namespace drib
