// A cup's entrant count and list in an executable of any length: the list
// holds as many entrants as the count says, taken from the list's bytes, or
// is refused with the reason when the file ends too soon; writing the list
// back changes no byte.

#include <algorithm>

#include "FuzzCheck.h"
#include "core/exeedit/CupEntrants.h"

using namespace drib;
using namespace drib::exe;

extern "C" int DRIB_FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first byte picks the edition and the cup, the second is the count;
  // the rest is the executable from the list on, and the file ends there.
  const Edition edition = data[0] & 1 ? Edition::Amiga : Edition::Pc;
  const std::optional<CupPositions> cup = CupPositionsOf(CupLocations[(data[0] >> 1) % kCupCount], edition);
  if (!cup) return 0;
  const std::uint8_t count = data[1];
  const Bytes list(data + 2, data + size);
  const std::uint64_t fileSize = std::max<std::uint64_t>(OffsetOf(cup->list) + list.size(), OffsetOf(cup->count) + 1);
  Bytes image(fileSize, 0);
  std::copy(list.begin(), list.end(), image.begin() + static_cast<std::ptrdiff_t>(OffsetOf(cup->list)));
  image[OffsetOf(cup->count)] = count;
  const auto path = fuzz::ScratchFolder() / "DRB.EXE";
  fuzz::PutFile(path, image);

  Expected<ExecutableFile> file = ExecutableFile::Open(path, ExecutableFile::Access::ReadWrite, 1);
  FUZZ_CHECK(file.ok());
  const Expected<std::vector<CupEntrant>> entrants = ReadCupEntrants(file.value(), *cup);
  const std::uint64_t listEnd = OffsetOf(cup->list) + 2 * std::uint64_t{image[OffsetOf(cup->count)]};
  if (!entrants) {
    FUZZ_CHECK(!entrants.error().reason.empty());
    FUZZ_CHECK(listEnd > fileSize);
    return 0;
  }
  FUZZ_CHECK(listEnd <= fileSize);
  FUZZ_CHECK(entrants.value().size() == image[OffsetOf(cup->count)]);
  for (std::size_t i = 0; i < entrants.value().size(); ++i) {
    FUZZ_CHECK(entrants.value()[i].fileNumber == image[OffsetOf(cup->list) + 2 * i]);
    FUZZ_CHECK(entrants.value()[i].teamIndex == image[OffsetOf(cup->list) + 2 * i + 1]);
  }
  FUZZ_CHECK(!WriteCupEntrants(file.value(), *cup, entrants.value()));
  FUZZ_CHECK(fuzz::GetFile(path) == image);
  return 0;
}
