#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace drib {

// The folders of the program folder that hold the user's pictures.
inline constexpr const char* kLogoFolderName = "logos";
inline constexpr const char* kPhotoFolderName = "players";

// The file name of a team's logo in the logo folder: the general number in
// decimal without leading zeros and ".bmp".
std::string LogoFileName(int generalNumber);

// The regular file (after following links) of that name in the folder,
// whatever the case of its letters: the exact name first, else the first
// match in name order, so folders copied from Windows ("7404.BMP") serve.
// On Windows, where any case opens the file, the name as the folder spells
// it. None when there is no such file, or when the folder cannot be listed
// and the exact name is not there.
std::optional<std::filesystem::path> FindFileWithoutCase(const std::filesystem::path& folder, std::string_view name);

}  // namespace drib
