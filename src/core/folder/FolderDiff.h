#pragma once

#include <string>
#include <vector>

#include "core/exchange/DocumentDiff.h"
#include "core/folder/TeamFolder.h"

namespace drib::folder {

// A change between two team files, or between the files of the same name
// (in any case) of two data folders.
struct FileChange {
  std::string fileName;
  exchange::FieldChange change;  // an empty path: the file as a whole
};

// Field by field through the exported documents, so that paths read as in
// an exported file; a packed file is compared as a whole.
std::vector<FileChange> DiffFiles(const FolderFile& before, const FolderFile& after, int codePage);
std::vector<FileChange> DiffFolders(const std::vector<FolderFile>& before, const std::vector<FolderFile>& after,
                                    int codePage);

}  // namespace drib::folder
