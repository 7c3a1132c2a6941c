/*
 * Converts between a team file's bytes and TeamFile. DecodeTeamFile splits the bytes into
 * reserved0, the records named by the count byte, and the trailer. TeamFileImage rebuilds them in
 * that order, calling EncodeTeamFile for the count and records. TeamFileSize must equal that
 * image's length, and both cap the records at kMaxTeams.
 */
#include "core/teamdata/TeamFile.h"

#include <algorithm>
#include <array>
#include <span>

namespace drib {

TeamFile DecodeTeamFile(const Bytes& bytes) {
  TeamFile file;
  // A file of one byte or none has no count byte, so it decodes to no teams.
  const std::size_t count = bytes.size() > TeamFile::kCountOffset ? bytes[TeamFile::kCountOffset] : 0;
  file.teams.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::array<std::uint8_t, TeamRecord::kSize> image{};
    const std::size_t start = TeamFile::RecordOffset(i);
    // A record wholly past the end stays all zero; with 100 bytes left, a record keeps bytes 0..99
    // and is zero after them.
    if (start < bytes.size()) {
      const std::size_t available = std::min(TeamRecord::kSize, bytes.size() - start);
      std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(start), available, image.begin());
    }
    file.teams.push_back(TeamRecord::FromBytes(image));
  }
  if (!bytes.empty()) file.reserved0 = bytes[0];
  // With count 2 the records end at 2 + 2 * 684 = 1370; every byte from there on is the trailer.
  const std::size_t recordsEnd = TeamFile::RecordOffset(count);
  if (bytes.size() > recordsEnd)
    file.trailer.assign(bytes.begin() + static_cast<std::ptrdiff_t>(recordsEnd), bytes.end());
  return file;
}

void EncodeTeamFile(const TeamFile& file, Bytes& image) {
  const std::size_t count = std::min(file.teams.size(), TeamFile::kMaxTeams);
  const std::size_t needed = TeamFile::RecordOffset(count);
  if (image.size() < needed) image.resize(needed, 0);
  image[TeamFile::kCountOffset] = static_cast<std::uint8_t>(count);
  for (std::size_t i = 0; i < count; ++i)
    file.teams[i].WriteTo(std::span<std::uint8_t, TeamRecord::kSize>(image.data() + TeamFile::RecordOffset(i),
                                                                      TeamRecord::kSize));
}

Bytes TeamFileImage(const TeamFile& file) {
  // The image is sized for the two leading bytes and the records before encoding, so
  // EncodeTeamFile never grows it and the trailer lands right after the last record.
  Bytes image(TeamFile::RecordOffset(std::min(file.teams.size(), TeamFile::kMaxTeams)), 0);
  image[0] = file.reserved0;
  EncodeTeamFile(file, image);
  image.insert(image.end(), file.trailer.begin(), file.trailer.end());
  return image;
}

std::size_t TeamFileSize(const TeamFile& file) {
  return TeamFile::RecordOffset(std::min(file.teams.size(), TeamFile::kMaxTeams)) + file.trailer.size();
}

std::array<int, 5> CountTeamsByDivision(const TeamFile& file) {
  std::array<int, 5> counts{};
  for (const TeamRecord& team : file.teams)
    if (team.division() < counts.size()) ++counts[team.division()];
  return counts;
}

bool IsPackedFile(const Bytes& start) {
  return start.size() >= 3 && start[0] == 'R' && start[1] == 'N' && start[2] == 'C';
}

}  // namespace drib
