/*
 * Holds the 12 formations and the positions of the 23 pitch marks. It turns a team's tactic index
 * and line-up into the texts drawn on the pitch and in the team list. LineupExchange swaps two
 * line-up entries over two clicks.
 */
#include "core/tactics/FormationTable.h"

namespace drib {

// Each row gives the pitch mark, an index into kPitchMarkPositions, for starting places 0..10.
// Place 0 is mark 0 in every row, the top mark at (58, 0).
const std::array<Formation, kFormationCount> FormationTable = {{
    {"4-4-2", {0, 7, 1, 3, 8, 15, 10, 13, 16, 17, 19}},
    {"5-4-1", {0, 7, 2, 6, 8, 15, 4, 10, 16, 13, 18}},
    {"4-5-1", {0, 7, 1, 3, 8, 15, 10, 14, 16, 12, 18}},
    {"5-3-2", {0, 7, 2, 6, 8, 15, 4, 13, 16, 17, 19}},
    {"3-5-2", {0, 4, 2, 11, 6, 15, 9, 13, 16, 17, 19}},
    {"4-3-3", {0, 7, 1, 3, 8, 15, 10, 19, 16, 17, 21}},
    {"4-2-4", {0, 7, 1, 3, 8, 17, 9, 11, 19, 18, 21}},
    {"3-4-3", {0, 4, 2, 10, 6, 15, 13, 19, 16, 17, 21}},
    {"SWEEP", {0, 7, 2, 5, 8, 15, 10, 13, 16, 17, 19}},
    {"5-2-3", {0, 7, 2, 6, 8, 17, 4, 14, 19, 12, 21}},
    {"ATTACK", {0, 4, 2, 9, 6, 17, 11, 18, 19, 20, 22}},
    {"DEFEND", {0, 4, 1, 3, 6, 7, 9, 11, 8, 13, 21}},
}};

const std::array<PitchMarkPosition, kPitchMarkCount> kPitchMarkPositions = {{
    {58, 0},  {39, 24}, {60, 24},  {83, 24},  {39, 39},  {60, 39},  {83, 39},  {14, 54},
    {108, 53}, {36, 85}, {59, 71},  {82, 85},  {36, 104}, {60, 117}, {83, 105}, {8, 114},
    {110, 115}, {32, 156}, {58, 144}, {87, 156}, {31, 178}, {59, 178}, {87, 178},
}};

namespace {
const PlayerRecord* PlayerInPlace(const TeamRecord& team, std::size_t place) {
  const std::uint8_t entry = team.lineup(place);
  // A line-up entry is a player index. An entry not below TeamRecord::kPlayerCount gives null,
  // which the callers show as an empty mark or "-".
  return entry < TeamRecord::kPlayerCount ? &team.players[entry] : nullptr;
}
}  // namespace

std::array<std::string, kPitchMarkCount> PitchMarkTexts(const TeamRecord& team) {
  std::array<std::string, kPitchMarkCount> texts;
  // A tactic index past the table leaves every text empty rather than reading outside
  // FormationTable.
  if (team.tacticIndex() >= kFormationCount) return texts;
  const Formation& formation = FormationTable[team.tacticIndex()];
  // Only places 0..10 have marks; places 11..15 of the line-up are not drawn.
  for (std::size_t place = 0; place < kStartingPlaces; ++place)
    if (const PlayerRecord* player = PlayerInPlace(team, place))
      texts[formation.marks[place]] = std::to_string(player->shirtNumber());
  return texts;
}

std::string LineupRowText(const TeamRecord& team, std::size_t place) {
  const PlayerRecord* player = PlayerInPlace(team, place);
  if (!player) return "-";
  return std::to_string(player->shirtNumber()) + " " + player->playerName();
}

// The first call only remembers the place and the entry it holds. The second call stores the
// second place's entry in the first place and the remembered entry in the second. For example,
// places 2 and 5 holding 4 and 9 end up holding 9 and 4.
bool LineupExchange::Choose(TeamRecord& team, std::size_t place) {
  if (!pending_) {
    pending_ = true;
    firstPlace_ = place;
    firstPlayer_ = team.lineup(place);
    return false;
  }
  // The second place is read before either write, so choosing the same place twice leaves the
  // line-up as it was and still returns true.
  team.setLineup(firstPlace_, team.lineup(place));
  team.setLineup(place, firstPlayer_);
  pending_ = false;
  return true;
}

}  // namespace drib
