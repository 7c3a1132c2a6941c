/*
 * Finds a team file in a folder by name in any case, reads it and sorts the outcome into Read,
 * Missing, Packed or Unreadable. FindInFolder feeds ReadScratchTeamFile, and UnavailableText turns
 * any state but Read into a line that says why no teams came.
 */
#include "core/exeedit/ScratchTeamFile.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "core/teamdata/TeamFileIO.h"

namespace drib::exe {
namespace fs = std::filesystem;

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // Each byte is compared through toupper, so only the letters the C locale knows fold; sizes must
  // match first.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::toupper(x) == std::toupper(y);
         });
}

}  // namespace

fs::path FindInFolder(const fs::path& folder, std::string_view fileName) {
  std::error_code ec;
  const fs::path exact = folder / std::string(fileName);
  // The exact name is tried first, so the usual case needs no listing of the folder.
  if (fs::is_regular_file(exact, ec)) return exact;
  fs::path found;
  // An error in opening or stepping through the folder ends the loop quietly and leaves the result
  // empty, which the caller reports as Missing.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Where several names match in different cases, the smallest by byte order wins, so the choice
    // does not depend on listing order: "TEAM.013" beats "team.013" because upper-case letters
    // sort first.
    if (SameIgnoringCase(name, fileName) && it->is_regular_file(ec) &&
        (found.empty() || name < found.filename().string()))
      found = it->path();
  }
  return found;
}

ScratchTeamFile ReadScratchTeamFile(const fs::path& folder, std::string_view fileName) {
  ScratchTeamFile scratch;
  const fs::path path = FindInFolder(folder, fileName);
  // No file found leaves the default state, Missing, with an empty file.
  if (path.empty()) return scratch;
  Expected<TeamFileRead> read = ReadTeamFile(path);
  if (!read) {
    scratch.state = ScratchTeamFile::State::Unreadable;
  } else if (read.value().packed) {
    scratch.state = ScratchTeamFile::State::Packed;
  } else {
    scratch.state = ScratchTeamFile::State::Read;
    scratch.file = std::move(read).value().file;
  }
  return scratch;
}

std::string UnavailableText(std::string_view fileName, ScratchTeamFile::State state) {
  switch (state) {
    case ScratchTeamFile::State::Missing:
      return std::string(fileName) + " missing";
    case ScratchTeamFile::State::Packed:
      return std::string(fileName) + " packed, unpack it first";
    case ScratchTeamFile::State::Unreadable:
      return std::string(fileName) + " unreadable";
    case ScratchTeamFile::State::Read:
      break;
  }
  // Read gives the bare file name.
  return std::string(fileName);
}

}  // namespace drib::exe
