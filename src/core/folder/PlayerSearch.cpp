/*
 * Searches team and player names across a folder's files. Index lays every name of the unpacked
 * files end to end in one string, folded to one case, with an entry per name holding where it
 * starts and its team, player, nationality and position. Find converts the query to the code page,
 * folds it the same way and scans that string. An index and a query match only when both are
 * folded by the same code page, which is why both go through this class's fold_.
 */
#include "core/folder/PlayerSearch.h"

#include <algorithm>
#include <cctype>

#include "core/teamdata/PositionFace.h"
#include "core/teamdata/ReferenceTables.h"
#include "core/text/CodePage.h"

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
  // A field with no zero yields its full width.
  return std::string_view(chars, static_cast<std::size_t>(std::find(chars, chars + width, '\0') - chars));
}

}  // namespace

std::optional<int> NationalityOfCode(std::string_view code) { return IndexOfLabel(kNationalityCodes, code); }
std::optional<int> PositionOfLabel(std::string_view label) { return IndexOfLabel(kPositionLabels, label); }

PlayerSearch::PlayerSearch(int codePage) : codePage_(codePage), fold_(codePage) {}

NameIndex PlayerSearch::Index(const std::vector<FolderFile>& files) const {
  NameIndex index;
  const auto add = [&](std::string_view name, NameIndex::Entry entry) {
    // The start is taken before appending, so it points at the name's first byte; each name is
    // then closed by a zero.
    entry.start = static_cast<std::uint32_t>(index.names.size());
    for (char c : name) index.names.push_back(static_cast<char>(fold_.Fold(static_cast<std::uint8_t>(c))));
    index.names.push_back('\0');
    index.entries.push_back(entry);
  };
  std::size_t teamCount = 0;
  for (const FolderFile& file : files) teamCount += file.teams.teamCount();
  // One entry per team plus one per player; 16 bytes per name is only an estimate for the reserve,
  // and packed files are counted though skipped.
  const std::size_t entryCount = teamCount * (1 + TeamRecord::kPlayerCount);
  index.entries.reserve(entryCount);
  index.names.reserve(entryCount * 16);
  for (std::size_t f = 0; f < files.size(); ++f) {
    if (files[f].packed) continue;
    const std::vector<TeamRecord>& teams = files[f].teams.teams;
    for (std::size_t t = 0; t < teams.size(); ++t) {
      const auto file = static_cast<std::uint32_t>(f);
      const auto team = static_cast<std::uint16_t>(t);
      // A team's entry has player -1, and nationality and position 0, which the search never reads
      // for it.
      add(TextOf(teams[t].head.data() + TeamRecord::Offset::teamName, TeamRecord::kTeamNameWidth),
          {0, file, team, -1, 0, 0});
      for (std::size_t p = 0; p < TeamRecord::kPlayerCount; ++p) {
        const PlayerRecord& player = teams[t].players[p];
        const auto position = static_cast<std::uint8_t>(DecodePositionFace(player.positionFace()).position);
        add(TextOf(player.bytes.data() + PlayerRecord::Offset::playerName, PlayerRecord::kPlayerNameWidth),
            {0, file, team, static_cast<std::int16_t>(p), player.nationality(), position});
      }
    }
  }
  return index;
}

std::vector<SearchHit> PlayerSearch::Find(const NameIndex& index, const SearchQuery& query) const {
  const std::string wanted = fold_.Fold(Utf8ToCodePage(query.text, codePage_));
  const auto accepts = [&query](const NameIndex::Entry& entry) {
    // Team entries pass only when no filter is set; a player entry must match each filter that is
    // set.
    if (entry.player < 0) return !query.filtered();
    return (!query.nationality || entry.nationality == *query.nationality) &&
           (!query.position || entry.position == *query.position);
  };
  std::vector<SearchHit> hits;
  const auto hit = [&hits](const NameIndex::Entry& entry) {
    hits.push_back({entry.file, entry.team,
                    entry.player < 0 ? std::nullopt : std::optional<std::size_t>(entry.player)});
  };
  // A folded query holding a zero could only match across a separator, so it finds nothing.
  if (wanted.find('\0') != std::string::npos) return hits;  // no name holds a zero
  const std::string_view names = index.names;
  const auto nameOf = [&](std::size_t e) {
    // A name ends just before the next entry's start, where its zero sits; the last runs to the
    // string's end, and the - 1 drops its zero.
    const std::size_t end = e + 1 < index.entries.size() ? index.entries[e + 1].start : names.size();
    return names.substr(index.entries[e].start, end - index.entries[e].start - 1);
  };
  // An empty query matches every name since find("") gives 0, so with no filter every team and
  // player is a hit.
  if (query.filtered() || wanted.empty()) {
    // The filters pass few entries; look into their names only.
    for (std::size_t e = 0; e < index.entries.size(); ++e)
      if (accepts(index.entries[e]) && nameOf(e).find(wanted) != std::string_view::npos) hit(index.entries[e]);
    return hits;
  }
  // One pass over all names; a match belongs to the last entry that starts at or before it.
  std::size_t e = 0;
  // Since the query holds no zero and every name ends with one, a match never spans two names.
  for (std::size_t at = names.find(wanted); at != std::string_view::npos; at = names.find(wanted, at)) {
    while (e + 1 < index.entries.size() && index.entries[e + 1].start <= at) ++e;
    if (accepts(index.entries[e])) hit(index.entries[e]);
    // Jumping to the next name's start gives each name at most one hit; for "abab\0xab\0" and
    // "ab", hits come at 0 and 6, then `at` reaches the end and find returns npos.
    at = e + 1 < index.entries.size() ? index.entries[e + 1].start : names.size();  // on to the next name
  }
  return hits;
}

}  // namespace drib::folder
