/*
 * Compares team files, or whole data folders, and reports each difference as a field change tagged
 * with a file name. Unpacked files are exported to documents with the given code page and diffed
 * field by field; a packed file, or a file on one side only, is reported as a whole with an empty
 * path.
 */
#include "core/folder/FolderDiff.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "core/exchange/TeamFileJson.h"

namespace drib::folder {
namespace {

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Whole(const FolderFile& file) {
  // Describes a whole file by packing and size, such as "packed file of 900 bytes".
  return (file.packed ? "packed file of " : "file of ") + std::to_string(file.image.size()) + " bytes";
}

}  // namespace

std::vector<FileChange> DiffFiles(const FolderFile& before, const FolderFile& after, int codePage) {
  // Identical bytes give no changes and skip the export entirely.
  if (before.image == after.image) return {};
  // Either side packed gives a single whole-file change, such as "file of 1234 bytes" against
  // "packed file of 900 bytes".
  if (before.packed || after.packed) return {{before.fileName, {"", Whole(before), Whole(after)}}};
  std::vector<FileChange> changes;
  for (exchange::FieldChange& change : exchange::DiffDocuments(exchange::ExportTeamFile(before.image, codePage),
                                                               exchange::ExportTeamFile(after.image, codePage)))
    changes.push_back({before.fileName, std::move(change)});
  return changes;
}

std::vector<FileChange> DiffFolders(const std::vector<FolderFile>& before, const std::vector<FolderFile>& after,
                                    int codePage) {
  // Both lists are sorted by upper-case name; walk them side by side.
  std::map<std::string, std::pair<const FolderFile*, const FolderFile*>> byName;
  for (const FolderFile& file : before) byName[UpperCase(file.fileName)].first = &file;
  for (const FolderFile& file : after) byName[UpperCase(file.fileName)].second = &file;
  std::vector<FileChange> changes;
  for (const auto& [name, pair] : byName) {
    const auto [a, b] = pair;
    // A file on one side only gives one whole-file change with "(none)" on the other side.
    if (!b)
      changes.push_back({a->fileName, {"", Whole(*a), "(none)"}});
    else if (!a)
      changes.push_back({b->fileName, {"", "(none)", Whole(*b)}});
    else
      for (FileChange& change : DiffFiles(*a, *b, codePage)) changes.push_back(std::move(change));
  }
  return changes;
}

}  // namespace drib::folder
