#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "core/common/Bytes.h"
#include "core/teamdata/TeamRecord.h"

namespace drib {

// A team data file: offset 0 is not the editor's, offset 1 counts the teams,
// the 684-byte team records follow from offset 2. The byte at offset 0 and
// the bytes after the last record are kept as they were read, so that the
// file is written back whole with them, the trailer always behind the last
// record (also when a team is added).
struct TeamFile {
  static constexpr std::size_t kCountOffset = 1;
  static constexpr std::size_t kRecordsOffset = 2;
  static constexpr std::size_t kMaxTeams = 255;
  // The largest team file: the two leading bytes and 255 records.
  static constexpr std::size_t kMaxFileSize = kRecordsOffset + kMaxTeams * TeamRecord::kSize;

  std::vector<TeamRecord> teams;
  std::uint8_t reserved0 = 0;
  Bytes trailer;

  std::size_t teamCount() const { return teams.size(); }
  static std::size_t RecordOffset(std::size_t team) { return kRecordsOffset + team * TeamRecord::kSize; }
};

// Bytes missing at the end of a short file read as zero; offset 0 and the
// bytes after the last record go to `reserved0` and `trailer`.
TeamFile DecodeTeamFile(const Bytes& bytes);

// Writes the count and every record into `image` (grown with zeros when
// shorter); offset 0 and the bytes after the last record are left as they are.
void EncodeTeamFile(const TeamFile& file, Bytes& image);

// The whole file as it is held: `reserved0`, the count, the records and the
// trailer after them. Decoding it gives `file` back.
Bytes TeamFileImage(const TeamFile& file);

// The length of TeamFileImage(file).
std::size_t TeamFileSize(const TeamFile& file);

// How many teams play in each division 0..4; other division bytes are not counted.
std::array<int, 5> CountTeamsByDivision(const TeamFile& file);

// An Amiga-packed file begins with the characters "RNC".
bool IsPackedFile(const Bytes& start);

}  // namespace drib
