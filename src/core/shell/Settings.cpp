/*
 * Reads and writes config.ini in the program folder through the profile-file functions: one path
 * key in each executable's section, and the code page in the settings section.
 */
#include "core/shell/Settings.h"

#include "core/shell/ProfileFile.h"
#include "core/text/CodePage.h"

namespace drib {

std::string ReadSetting(const std::filesystem::path& programFolder, std::string_view section) {
  return ReadProfileString(programFolder / kSettingsFileName, section, "filepath");
}

std::optional<IoError> WriteSetting(const std::filesystem::path& programFolder, std::string_view value,
                                    std::string_view section) {
  // Profile keys match without regard to case, so "FILEPATH" writes the same key that ReadSetting
  // reads as "filepath".
  return WriteProfileString(programFolder / kSettingsFileName, section, "FILEPATH", value);
}

int ReadCodePageSetting(const std::filesystem::path& programFolder) {
  const std::string value = ReadProfileString(programFolder / kSettingsFileName, kSettingsSection, kCodePageKey);
  // An empty value, from a missing file or key, and any value ParseCodePage refuses both give the
  // default.
  return ParseCodePage(value).value_or(kDefaultCodePageNumber);
}

std::optional<IoError> WriteCodePageSetting(const std::filesystem::path& programFolder, int codePage) {
  return WriteProfileString(programFolder / kSettingsFileName, kSettingsSection, kCodePageKey,
                            std::to_string(codePage));
}

}  // namespace drib
