#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace drib::pp {

// Whether a file name matches a pattern in the manner of DOS: `*` stands for
// any run of characters, `?` for any one, letters match in either case, and a
// pattern ending in ".*" also takes names without a dot, so "*.*" matches
// every name.
bool MatchesFilePattern(std::string_view name, std::string_view pattern);

struct FileSelection {
  std::vector<std::filesystem::path> files;
  std::string error;  // empty unless the operand names nothing usable
  bool byPattern = false;
};

// The regular files a command-line operand names, relative to the working
// folder: the operand itself when it is an existing file, otherwise, when its
// last part holds `*` or `?`, the files of its folder that match that part,
// sorted by name. A pattern never picks the temporary file of a write in
// progress nor the lock file of a run (see IsFolderLockFileName); a pattern
// that picks no file is an error, as is an operand that names something
// other than a regular file.
FileSelection SelectFiles(const std::string& operand);

}  // namespace drib::pp
