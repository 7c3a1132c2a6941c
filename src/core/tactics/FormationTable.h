#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/teamdata/TeamRecord.h"

namespace drib {

inline constexpr std::size_t kFormationCount = 12;
inline constexpr std::size_t kStartingPlaces = 11;
inline constexpr std::size_t kLineupPlaces = 16;
inline constexpr std::size_t kPitchMarkCount = 23;

// A formation: its name and, for starting places 0..10, the pitch mark that
// shows that place's shirt number.
struct Formation {
  std::string_view name;
  std::array<int, kStartingPlaces> marks;
};
extern const std::array<Formation, kFormationCount> FormationTable;

// Top-left corner of each 12 x 12 pitch mark on the 150 x 200 pitch picture,
// the goalkeeper's end at the top.
struct PitchMarkPosition {
  int x, y;
};
extern const std::array<PitchMarkPosition, kPitchMarkCount> kPitchMarkPositions;

// The texts of the 23 pitch marks for the team: each starting place's shirt
// number on its mark of the team's formation; all empty for a formation
// index above 11. A line-up entry that names no player (above 15) leaves its
// mark empty.
std::array<std::string, kPitchMarkCount> PitchMarkTexts(const TeamRecord& team);

// The team list's row of place k: shirt number, a blank, the name's raw
// bytes. A line-up entry above 15 names no player and shows as "-".
std::string LineupRowText(const TeamRecord& team, std::size_t place);

// The two-click exchange of line-up places: the first choice is remembered,
// the second swaps the two entries.
class LineupExchange {
 public:
  bool pending() const { return pending_; }
  // Chooses `place` (0..15). Returns true when the choice completed an
  // exchange (the list is then rebuilt).
  bool Choose(TeamRecord& team, std::size_t place);
  // Forgets a first choice.
  void Cancel() { pending_ = false; }

 private:
  bool pending_ = false;
  std::size_t firstPlace_ = 0;
  std::uint8_t firstPlayer_ = 0;
};

}  // namespace drib
