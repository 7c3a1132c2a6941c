// Team file bytes: decoding then encoding gives the same bytes, and the file
// reader either decodes what the bytes hold or says why it will not.

#include <algorithm>

#include "FuzzCheck.h"
#include "core/teamdata/TeamFile.h"
#include "core/teamdata/TeamFileIO.h"

using namespace drib;

namespace {

Bytes Encoded(const TeamFile& file, Bytes image) {
  EncodeTeamFile(file, image);
  return image;
}

}  // namespace

extern "C" int DRIB_FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
  const Bytes bytes(data, data + size);
  const TeamFile file = DecodeTeamFile(bytes);
  const std::size_t count = size > TeamFile::kCountOffset ? bytes[TeamFile::kCountOffset] : 0;
  FUZZ_CHECK(file.teamCount() == count);

  // Saved over its own bytes, the file keeps every byte and gains only the
  // zeros that a short file lacked.
  const Bytes image = Encoded(file, bytes);
  FUZZ_CHECK(image.size() == std::max(size, TeamFile::RecordOffset(count)));
  FUZZ_CHECK(std::equal(bytes.begin(), bytes.end(), image.begin()));
  FUZZ_CHECK(std::all_of(image.begin() + static_cast<std::ptrdiff_t>(size), image.end(), [](auto b) { return b == 0; }));
  FUZZ_CHECK(Encoded(DecodeTeamFile(image), image) == image);
  // The file as held, offset 0 and the bytes after the last record with it,
  // is the same without its own bytes to write over.
  FUZZ_CHECK(TeamFileImage(file) == image);
  FUZZ_CHECK(TeamFileSize(file) == image.size());

  // The same through the file on disk.
  const auto path = fuzz::ScratchFolder() / "TEAM.000";
  fuzz::PutFile(path, bytes);
  const Expected<TeamFileRead> read = ReadTeamFile(path);
  if (!read) {
    FUZZ_CHECK(!read.error().reason.empty());
    FUZZ_CHECK(size > TeamFile::kMaxFileSize && !IsPackedFile(bytes));
    return 0;
  }
  FUZZ_CHECK(read.value().packed == IsPackedFile(bytes));
  if (read.value().packed) return 0;
  FUZZ_CHECK(read.value().file.teamCount() == count);
  FUZZ_CHECK(!WriteTeamFile(path, read.value().file));
  FUZZ_CHECK(fuzz::GetFile(path) == image);
  return 0;
}
