#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/teamdata/TeamFile.h"

namespace drib::exe {

// A team file the executable editors read for themselves, never the one open
// in the main window.
struct ScratchTeamFile {
  enum class State { Read, Missing, Packed, Unreadable };
  State state = State::Missing;
  TeamFile file;

  bool ok() const { return state == State::Read; }
};

// The file of the folder whose name matches `fileName` regardless of case (an
// exact match first); empty when there is none.
std::filesystem::path FindInFolder(const std::filesystem::path& folder, std::string_view fileName);

ScratchTeamFile ReadScratchTeamFile(const std::filesystem::path& folder, std::string_view fileName);

// Why a file gave no teams, as a line of a list: "TEAM.013 missing".
std::string UnavailableText(std::string_view fileName, ScratchTeamFile::State state);

}  // namespace drib::exe
