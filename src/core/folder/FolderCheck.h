#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/folder/TeamFolder.h"

namespace drib::folder {

// Something odd in a data folder: where it is and what it is.
struct Finding {
  std::string fileName;
  std::optional<std::size_t> team;    // none for the file as a whole
  std::optional<std::size_t> player;
  std::string what;
  std::string field = {};    // its name in the team's or player's part of an exported document, if it is one field
  std::size_t fileIndex = 0;  // into the files checked
};

// What the editor would not show as it is, or would change, or what the game
// may trip over: a team count that does not fit the file length, packed
// files, values outside the editor's lists (nationality above 152, division
// above 4, price above 49, shirt style above 3, kit colour above 9), a skill
// above 15 (the editor holds skills at 15), a shirt number of more digits
// than the editor's box takes, a name with bytes after its first zero (the
// editor writes zeros there), a line-up that is not a permutation of 0..15,
// and a general number used by more than one team.
std::vector<Finding> CheckFolder(const std::vector<FolderFile>& files);

}  // namespace drib::folder
