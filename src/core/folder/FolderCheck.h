#pragma once

#include <optional>
#include <string>
#include <vector>

#include "folder/TeamFolder.h"

namespace drib::folder {

// Something odd in a data folder: where it is and what it is.
struct Finding {
  std::string fileName;
  std::optional<std::size_t> team;    // none for the file as a whole
  std::optional<std::size_t> player;
  std::string what;
};

// What the editor would not show as it is, or what the game may trip over:
// a team count that does not fit the file length, packed files, values
// outside the editor's lists (nationality above 152, division above 4, price
// above 49, shirt style above 3, kit colour above 9), a line-up that is not a
// permutation of 0..15, and a general number used by more than one team.
std::vector<Finding> CheckFolder(const std::vector<FolderFile>& files);

}  // namespace drib::folder
