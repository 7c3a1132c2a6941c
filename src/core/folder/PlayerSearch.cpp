#include "folder/PlayerSearch.h"

#include <algorithm>
#include <cctype>

#include "teamdata/PositionFace.h"
#include "teamdata/ReferenceTables.h"
#include "text/CodePage.h"

namespace drib::folder {
namespace {

template <class Table>
std::optional<int> IndexOfLabel(const Table& table, std::string_view label) {
  const auto equal = [label](std::string_view entry) {
    return entry.size() == label.size() &&
           std::equal(entry.begin(), entry.end(), label.begin(), [](char a, char b) {
             return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
           });
  };
  const auto found = std::find_if(table.begin(), table.end(), equal);
  if (found == table.end()) return std::nullopt;
  return static_cast<int>(found - table.begin());
}

// A text field's bytes up to its first zero, without copying them.
std::string_view TextOf(const std::uint8_t* field, std::size_t width) {
  const auto* chars = reinterpret_cast<const char*>(field);
  return std::string_view(chars, std::find(chars, chars + width, '\0') - chars);
}

}  // namespace

std::optional<int> NationalityOfCode(std::string_view code) { return IndexOfLabel(kNationalityCodes, code); }
std::optional<int> PositionOfLabel(std::string_view label) { return IndexOfLabel(kPositionLabels, label); }

PlayerSearch::PlayerSearch(const char* codePage) : codePage_(codePage), fold_(codePage) {}

std::vector<SearchHit> PlayerSearch::Find(const std::vector<FolderFile>& files, const SearchQuery& query) const {
  const std::string wanted = fold_.Fold(Utf8ToCodePage(query.text, codePage_.c_str()));
  const auto playerMatches = [&](const PlayerRecord& player) {
    if (query.nationality && player.nationality() != *query.nationality) return false;
    if (query.position && DecodePositionFace(player.positionFace()).position != *query.position) return false;
    return fold_.Contains(
        TextOf(player.bytes.data() + PlayerRecord::Offset::playerName, PlayerRecord::kPlayerNameWidth), wanted);
  };
  std::vector<SearchHit> hits;
  for (std::size_t f = 0; f < files.size(); ++f) {
    if (files[f].packed) continue;
    const std::vector<TeamRecord>& teams = files[f].teams.teams;
    for (std::size_t t = 0; t < teams.size(); ++t) {
      const std::string_view teamName =
          TextOf(teams[t].head.data() + TeamRecord::Offset::teamName, TeamRecord::kTeamNameWidth);
      if (!query.filtered() && fold_.Contains(teamName, wanted)) hits.push_back({f, t, std::nullopt});
      for (std::size_t p = 0; p < TeamRecord::kPlayerCount; ++p)
        if (playerMatches(teams[t].players[p])) hits.push_back({f, t, p});
    }
  }
  return hits;
}

}  // namespace drib::folder
