/*
 * Matches file names against DOS-style wildcard patterns and turns a command-line operand into the
 * list of regular files it names. MatchesWildcards does the matching; MatchesFilePattern adds the
 * rule that a trailing ".*" also takes names without a dot. SelectFiles first treats the operand
 * as one path, and only when nothing exists there and its last part holds a wildcard does it list
 * the folder and filter the entries by that part.
 */
#include "pp/FilePattern.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "core/common/FileIO.h"
#include "core/common/Utf8Path.h"
#include "pp/UnpackRecord.h"

namespace drib::pp {
namespace fs = std::filesystem;

namespace {

bool SameLetter(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

bool MatchesWildcards(std::string_view name, std::string_view pattern) {
  std::size_t n = 0, p = 0;
  std::size_t starAt = std::string_view::npos, resumeAt = 0;
  // A mismatch after a star moves the star one character further along the name and tries again.
  // For name "ab.c" and pattern "*.c", the '.' fails against 'a' and then 'b', and then matches at
  // n=2, so the result is true.
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      resumeAt = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || SameLetter(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (starAt != std::string_view::npos) {
      p = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool HasWildcards(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

}  // namespace

bool MatchesFilePattern(std::string_view name, std::string_view pattern) {
  if (MatchesWildcards(name, pattern)) return true;
  // For "*.*" and "README", the first match fails because there is no dot, and the retry with "*"
  // succeeds.
  const bool anyExtension = pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*";
  return anyExtension && name.find('.') == std::string_view::npos &&
         MatchesWildcards(name, pattern.substr(0, pattern.size() - 2));
}

FileSelection SelectFiles(const std::string& operand) {
  const fs::path path = PathFromUtf8(operand);
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  // The checks run in this order: an existing file, then a folder, then something else that
  // exists, and only then a pattern.
  if (fs::is_regular_file(status)) return {{path}, "", false};
  if (fs::is_directory(status)) return {{}, "It is a folder, not a file.", false};
  if (fs::exists(status)) return {{}, "It is not a regular file.", false};
  const std::string pattern = Utf8OfPath(path.filename());
  if (!HasWildcards(pattern)) {
    // A status error other than "not found" is shown with its message instead of "No such file."
    const bool missing = !ec || ec == std::errc::no_such_file_or_directory;
    return {{}, missing ? "No such file." : "It cannot be reached: " + ec.message(), false};
  }

  const fs::path folder = path.parent_path();
  FileSelection selection;
  selection.byPattern = true;
  ec.clear();
  // An operand with no folder part lists the working folder, but the results are still joined onto
  // the empty folder, so they stay relative names.
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const fs::path fileName = it->path().filename();
    const std::string name = Utf8OfPath(fileName);
    std::error_code typeError;
    if (it->is_regular_file(typeError) && !IsTemporaryFileName(name) && !IsFolderLockFileName(name) &&
        MatchesFilePattern(name, pattern))
      selection.files.push_back(folder / fileName);
  }
  if (ec) return {{}, "The folder cannot be read: " + ec.message(), true};
  if (selection.files.empty()) selection.error = "No file matches this pattern.";
  // Sorted so that matches come in name order whatever order the folder listing gives.
  std::sort(selection.files.begin(), selection.files.end());
  return selection;
}

}  // namespace drib::pp
