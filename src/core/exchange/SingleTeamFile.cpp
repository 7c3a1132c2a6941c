/*
 * Reads and writes one team's record as a file of its own, and turns names into file names.
 * WriteSingleTeamFile overlays the record on the existing file image and passes it to
 * WriteFileAtomically. ReadSingleTeamFile asks for only the record's size from the file's start
 * and refuses anything shorter. SafeFileName replaces the characters a file name cannot hold.
 */
#include "core/exchange/SingleTeamFile.h"

#include <algorithm>
#include <cctype>

#include "core/common/FileIO.h"

namespace drib {
namespace fs = std::filesystem;

namespace {
constexpr std::string_view kForbiddenCharacters = "\\/:*?\"<>|";
constexpr char kReplacement = '_';

bool EndsWithIgnoringCase(const std::string& text, std::string_view end) {
  // The last characters are compared in upper case, so "x.team" already counts as ending in
  // ".TEAM" and gets nothing appended.
  return text.size() >= end.size() &&
         std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b)); });
}
}  // namespace

fs::path ExportTeamPath(const fs::path& chosen) {
  const std::string text = chosen.string();
  return EndsWithIgnoringCase(text, kSingleTeamExtension) ? chosen : fs::path(text + std::string(kSingleTeamExtension));
}

std::optional<IoError> WriteSingleTeamFile(const fs::path& path, const TeamRecord& team) {
  Bytes image;
  std::error_code ec;
  // With an error code, exists returns false when the check fails, and the file is then written as
  // new.
  if (fs::exists(path, ec)) {
    Expected<Bytes> existing = ReadWholeFile(path);
    if (!existing) return existing.error();
    image = std::move(existing).value();
  }
  // A new or short image is grown to the record's size. A longer file keeps every byte past the
  // record.
  if (image.size() < TeamRecord::kSize) image.resize(TeamRecord::kSize);
  team.WriteTo(std::span<std::uint8_t, TeamRecord::kSize>(image.data(), TeamRecord::kSize));
  return WriteFileAtomically(path, image);
}

Expected<TeamRecord> ReadSingleTeamFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return IoError{path.string(), "the file does not exist"};
  if (!fs::is_regular_file(path, ec)) return IoError{path.string(), "it is not a file"};
  Expected<Bytes> start = ReadFileStart(path, TeamRecord::kSize);
  if (!start) return start.error();
  // The message gives both sizes, for example 100 of the record's kSize bytes.
  if (start.value().size() < TeamRecord::kSize)
    return IoError{path.string(), "it is too short for a team (" + std::to_string(start.value().size()) + " of " +
                                      std::to_string(TeamRecord::kSize) + " bytes)"};
  return TeamRecord::FromBytes(std::span<const std::uint8_t, TeamRecord::kSize>(start.value().data(), TeamRecord::kSize));
}

std::string TeamNameWithoutZeros(const TeamRecord& team) {
  const auto first = team.head.begin() + TeamRecord::Offset::teamName;
  // All kTeamNameWidth bytes at the teamName offset are taken before the zeros are removed.
  std::string name(first, first + TeamRecord::kTeamNameWidth);
  name.erase(std::remove(name.begin(), name.end(), '\0'), name.end());
  return name;
}

std::string SafeFileName(std::string_view name, std::string_view placeholder) {
  if (name.empty()) return std::string(placeholder);
  if (name == "." || name == "..") return std::string(name.size(), kReplacement);
  std::string safe(name);
  // Bytes under 0x20 and each forbidden character become the replacement; bytes 0x80 and above are
  // kept.
  for (char& c : safe)
    if (static_cast<unsigned char>(c) < 0x20 || kForbiddenCharacters.find(c) != std::string_view::npos) c = kReplacement;
  // A leading dot would make a hidden file.
  if (safe.front() == '.') safe.front() = kReplacement;
  return safe;
}

}  // namespace drib
