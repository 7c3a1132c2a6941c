/*
 * Reads and writes cup entrant lists in the executable as pairs of a team file number and a team
 * index. The list is read with the length given by a count byte at a separate position. A write
 * replaces only the list and leaves the count byte alone. The remaining functions name team files
 * and their countries and find teams by index.
 */
#include "core/exeedit/CupEntrants.h"

#include <algorithm>
#include <cstdio>

#include "core/teamdata/ReferenceTables.h"

namespace drib::exe {

std::string TeamFileNameOfNumber(int fileNumber) {
  char name[16];
  // %03d pads to three digits, so 5 gives "TEAM.005"; snprintf cuts any longer name at the buffer.
  std::snprintf(name, sizeof name, "TEAM.%03d", fileNumber);
  return name;
}

std::vector<std::string> CupFileCountries() {
  std::vector<std::string> countries;
  for (int f = 0; f < kCupFileCount; ++f) countries.push_back(CountryOfFileName(TeamFileNameOfNumber(f)));
  return countries;
}

Position LastCupPosition(Edition edition) {
  Position last = 0;
  for (const CupLocation& cup : CupLocations)
    if (const auto positions = CupPositionsOf(cup, edition)) last = std::max({last, positions->count, positions->list});
  return last;
}

Expected<std::vector<CupEntrant>> ReadCupEntrants(ExecutableFile& file, const CupPositions& cup) {
  Expected<Bytes> count = file.Read(cup.count, 1);
  if (!count) return count.error();
  // There are two bytes per entrant, so a count of 3 reads 6 bytes, and a count of 0 reads none.
  Expected<Bytes> list = file.Read(cup.list, 2 * std::size_t{count.value()[0]});
  if (!list) return list.error();
  std::vector<CupEntrant> entrants;
  // Bytes are taken in pairs; an odd byte at the end is skipped.
  for (std::size_t i = 0; i + 1 < list.value().size(); i += 2)
    entrants.push_back({list.value()[i], list.value()[i + 1]});
  return entrants;
}

std::optional<IoError> WriteCupEntrants(ExecutableFile& file, const CupPositions& cup,
                                        const std::vector<CupEntrant>& entrants) {
  Bytes bytes;
  for (const CupEntrant& entrant : entrants) {
    bytes.push_back(entrant.fileNumber);
    bytes.push_back(entrant.teamIndex);
  }
  return file.Write(cup.list, bytes);
}

std::vector<std::string> TeamNamesWithIndex(const TeamFile& file, std::uint8_t teamIndex) {
  std::vector<std::string> names;
  // Every team whose index matches is kept, so duplicates are all returned.
  for (const TeamRecord& team : file.teams)
    if (team.teamIndex() == teamIndex) names.push_back(team.teamName());
  return names;
}

}  // namespace drib::exe
