#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Bytes.h"
#include "core/common/Expected.h"
#include "core/teamdata/TeamFile.h"

namespace drib::demo {

// A team file of invented clubs and players with varied skills, kits,
// divisions, tactics and line-ups (each a permutation of 0..15). The same
// seed always gives the same file.
TeamFile MakeTeamFile(int countryNumber, int teamCount, std::uint32_t seed);

// The file image as it lies on disk: a zero at offset 0, then the count and records.
Bytes MakeTeamFileBytes(int countryNumber, int teamCount, std::uint32_t seed);

struct DemoFileSpec {
  const char* fileName;
  int countryNumber;
  int teamCount;
};
// The files of the demo data folder.
extern const std::vector<DemoFileSpec> kDemoFolder;

// Writes every file of the demo folder into `folder`, creating it when needed.
std::optional<IoError> WriteDemoFolder(const std::filesystem::path& folder);

}  // namespace drib::demo
