#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/Expected.h"

namespace drib {

// The settings file of the program folder, one key per section.
inline constexpr const char* kSettingsFileName = "config.ini";
inline constexpr const char* kSettingsSection = "settings";
inline constexpr const char* kPcExeSection = "PC EXE Path";
inline constexpr const char* kAmigaExeSection = "AMIGA EXE Path";

// Reads key "filepath" of the section; empty when missing or unreadable.
std::string ReadSetting(const std::filesystem::path& programFolder, std::string_view section);

// Writes key "FILEPATH" of the section. The caller may ignore the error.
std::optional<IoError> WriteSetting(const std::filesystem::path& programFolder, std::string_view value,
                                    std::string_view section);

// The code page of the game's text fields: key "codepage" of the settings
// section, read as ParseCodePage does; the default when missing or not offered.
inline constexpr const char* kCodePageKey = "codepage";
int ReadCodePageSetting(const std::filesystem::path& programFolder);
std::optional<IoError> WriteCodePageSetting(const std::filesystem::path& programFolder, int codePage);

}  // namespace drib
