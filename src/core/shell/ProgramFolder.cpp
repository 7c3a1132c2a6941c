/*
 * Picks where the program keeps its files: the executable's own folder, or, when that folder holds
 * the installed marker, the user's folder. It also picks where made files go, and readies the
 * user's folder once with the picture folders and a copy of the kit sheet.
 */
#include "core/shell/ProgramFolder.h"

#include <system_error>

namespace drib {
namespace fs = std::filesystem;

namespace {
constexpr const char* kKitSheetName = "kitsO.bmp";
constexpr const char* kMadeFolders[] = {"logos", "players"};
}  // namespace

fs::path ChooseProgramFolder(const fs::path& executableFolder, const fs::path& userFolder) {
  std::error_code ec;
  // An error while checking for the marker leaves is_regular_file false, so the executable folder
  // is chosen.
  return fs::is_regular_file(executableFolder / kInstalledMarkerName, ec) ? userFolder : executableFolder;
}

fs::path ChooseOutputFolder(const fs::path& programFolder, const fs::path& executableFolder,
                            const fs::path& documentsFolder) {
  // ChooseProgramFolder returns one of its arguments as given, so this comparison holds exactly
  // when no marker was found.
  return programFolder == executableFolder ? programFolder : documentsFolder / "Dribbledesk";
}

std::optional<IoError> PrepareUserProgramFolder(const fs::path& installFolder, const fs::path& userFolder) {
  std::error_code ec;
  for (const char* name : kMadeFolders) {
    // Also creates userFolder itself; a folder that already exists is no error.
    fs::create_directories(userFolder / name, ec);
    if (ec) return IoError{(userFolder / name).string(), ec.message()};
  }
  const fs::path kitSheet = userFolder / kKitSheetName;
  // symlink_status counts even a dangling link at that name as present, so nothing there is
  // overwritten.
  if (fs::exists(fs::symlink_status(kitSheet, ec))) return std::nullopt;
  fs::copy_file(installFolder / kKitSheetName, kitSheet, ec);
  if (ec) return IoError{kitSheet.string(), ec.message()};
  return std::nullopt;
}

}  // namespace drib
