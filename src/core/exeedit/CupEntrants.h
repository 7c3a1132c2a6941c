#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Bytes.h"
#include "core/common/Expected.h"
#include "core/exeedit/ExePositions.h"
#include "core/exeedit/ExecutableFile.h"
#include "core/teamdata/TeamFile.h"

namespace drib::exe {

// One team in a cup: the number of its team file and its Index # there.
struct CupEntrant {
  std::uint8_t fileNumber = 0;
  std::uint8_t teamIndex = 0;
};

// "TEAM." and the number in three digits: 5 gives "TEAM.005".
std::string TeamFileNameOfNumber(int fileNumber);

// The team files a replacement can come from, by file number 0..85: the
// country of each, or an empty text where the country list has none.
inline constexpr int kCupFileCount = 86;
std::vector<std::string> CupFileCountries();

// The last position every cup's count and list start reach in the edition.
Position LastCupPosition(Edition edition);

// The count byte, then that many entrants from the list position.
Expected<std::vector<CupEntrant>> ReadCupEntrants(ExecutableFile& file, const CupPositions& cup);
// The whole list at its position; the count byte stays as it is.
std::optional<IoError> WriteCupEntrants(ExecutableFile& file, const CupPositions& cup,
                                        const std::vector<CupEntrant>& entrants);

// The names of the file's teams whose Index # is `teamIndex`, in file order, as stored.
std::vector<std::string> TeamNamesWithIndex(const TeamFile& file, std::uint8_t teamIndex);

}  // namespace drib::exe
