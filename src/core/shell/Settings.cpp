#include "shell/Settings.h"

#include "shell/ProfileFile.h"

namespace drib {

std::string ReadSetting(const std::filesystem::path& programFolder, std::string_view section) {
  return ReadProfileString(programFolder / kSettingsFileName, section, "filepath");
}

std::optional<IoError> WriteSetting(const std::filesystem::path& programFolder, std::string_view value,
                                    std::string_view section) {
  return WriteProfileString(programFolder / kSettingsFileName, section, "FILEPATH", value);
}

}  // namespace drib
