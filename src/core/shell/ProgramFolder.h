#pragma once

#include <filesystem>
#include <optional>

#include "core/common/Expected.h"

namespace drib {

// An installation marks the folder of its executable with this file, because
// an installed folder is not the user's to write: the editor then keeps
// config.ini, kitsO.bmp, logos/ and players/ in a folder of the user's own.
inline constexpr const char* kInstalledMarkerName = "installed.txt";

// The program folder: `executableFolder` itself when run from where it was
// built (or unpacked), `userFolder` when `executableFolder` holds the marker.
std::filesystem::path ChooseProgramFolder(const std::filesystem::path& executableFolder,
                                          const std::filesystem::path& userFolder);

// Where the editor writes what it makes for the user to take elsewhere (the
// extracted single-team files, the HTML rosters): the program folder of an
// editor run from its own folder; for an installed one, whose program folder
// is hidden among the user's settings, a folder named after the program in
// the user's documents.
std::filesystem::path ChooseOutputFolder(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& executableFolder,
                                         const std::filesystem::path& documentsFolder);

// Makes `userFolder` ready to serve as the program folder of an installation
// at `installFolder`: creates it with logos/ and players/ and copies the kit
// sheet into it when it has none. What the user keeps there is never replaced.
std::optional<IoError> PrepareUserProgramFolder(const std::filesystem::path& installFolder,
                                                const std::filesystem::path& userFolder);

}  // namespace drib
