// A single-team file: a file long enough holds a team whose record is its
// first bytes, a shorter one is refused with the reason, and exporting the
// team over the file changes none of its bytes.

#include <algorithm>

#include "FuzzCheck.h"
#include "core/exchange/SingleTeamFile.h"

using namespace drib;

extern "C" int DRIB_FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
  const Bytes bytes(data, data + size);
  const auto path = fuzz::ScratchFolder() / "FUZZ.TEAM";
  fuzz::PutFile(path, bytes);

  const Expected<TeamRecord> read = ReadSingleTeamFile(path);
  if (!read) {
    FUZZ_CHECK(!read.error().reason.empty());
    FUZZ_CHECK(size < TeamRecord::kSize);
    return 0;
  }
  FUZZ_CHECK(size >= TeamRecord::kSize);
  std::array<std::uint8_t, TeamRecord::kSize> record{};
  read.value().WriteTo(record);
  FUZZ_CHECK(std::equal(record.begin(), record.end(), bytes.begin()));

  FUZZ_CHECK(!WriteSingleTeamFile(path, read.value()));
  FUZZ_CHECK(fuzz::GetFile(path) == bytes);

  // The name a whole-folder export would give the file stays one plain file name.
  const std::string name = SafeFileName(TeamNameWithoutZeros(read.value()));
  FUZZ_CHECK(!name.empty() && name != "." && name != "..");
  FUZZ_CHECK(name.find_first_of("/\\") == std::string::npos);
  FUZZ_CHECK(std::filesystem::path(name).filename() == std::filesystem::path(name));
  return 0;
}
