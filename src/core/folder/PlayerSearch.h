#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "folder/TeamFolder.h"
#include "text/CaseFold.h"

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

// Searches names in the code page's bytes: the query is converted once and
// compared case-insensitively. Team names match only when no filter is set;
// packed files are not searched.
class PlayerSearch {
 public:
  explicit PlayerSearch(const char* codePage);
  std::vector<SearchHit> Find(const std::vector<FolderFile>& files, const SearchQuery& query) const;

 private:
  std::string codePage_;
  CaseFold fold_;
};

// A nationality code or position label to its index (any case); none when unknown.
std::optional<int> NationalityOfCode(std::string_view code);
std::optional<int> PositionOfLabel(std::string_view label);

}  // namespace drib::folder
