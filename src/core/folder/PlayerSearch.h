#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/folder/TeamFolder.h"
#include "core/text/CaseFold.h"

namespace drib::folder {

// What to look for across the team files of a data folder: a part of a name
// (any case) and, for players, a nationality and a position.
struct SearchQuery {
  std::string text;                  // UTF-8, as the user types it; empty matches every name
  std::optional<int> nationality;    // index into the nationality codes
  std::optional<int> position;       // index into the position labels
  bool filtered() const { return nationality || position; }
};

// A team whose name matches (no player), or a player of a team.
struct SearchHit {
  std::size_t file;                  // index into the searched files
  std::size_t team;
  std::optional<std::size_t> player;
  bool operator==(const SearchHit&) const = default;
};

// Every team and player name of a folder's files, folded to one case and
// laid end to end, so that a search is one pass over one string.
struct NameIndex {
  struct Entry {
    std::uint32_t start;        // of the name in `names`
    std::uint32_t file;
    std::uint16_t team;
    std::int16_t player;        // -1 for the team's own name
    std::uint8_t nationality;
    std::uint8_t position;
  };
  std::string names;            // each name followed by a zero byte
  std::vector<Entry> entries;   // in file, team and row order; a team before its players
};

// Searches names in the code page's bytes: the query is converted once and
// compared case-insensitively. Team names match only when no filter is set;
// packed files are not searched.
class PlayerSearch {
 public:
  explicit PlayerSearch(int codePage);

  NameIndex Index(const std::vector<FolderFile>& files) const;
  std::vector<SearchHit> Find(const NameIndex& index, const SearchQuery& query) const;
  std::vector<SearchHit> Find(const std::vector<FolderFile>& files, const SearchQuery& query) const {
    return Find(Index(files), query);
  }

 private:
  int codePage_;
  CaseFold fold_;
};

// A nationality code or position label to its index (any case); none when unknown.
std::optional<int> NationalityOfCode(std::string_view code);
std::optional<int> PositionOfLabel(std::string_view label);

}  // namespace drib::folder
