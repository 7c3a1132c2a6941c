// The packer: any bytes it packs unpack to the same bytes, and an input it
// refuses comes with the reason. Unpacking damaged packed data fails with
// the reason instead of giving wrong bytes.

#include "FuzzCheck.h"
#include "core/rnc/RncFormat.h"
#include "core/rnc/RncPacker.h"
#include "core/rnc/RncUnpacker.h"
#include "core/teamdata/TeamFile.h"

using namespace drib;

extern "C" int DRIB_FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
  // The packer tool leaves an empty file alone: unpackers refuse to unpack nothing.
  if (size == 0) return 0;
  const Bytes input(data, data + size);
  Bytes packed;
  try {
    packed = PackRncMethod1(input);
  } catch (const RncPackRefused& refused) {
    FUZZ_CHECK(std::string_view(refused.what()).size() > 0);
    return 0;
  }
  FUZZ_CHECK(IsPackedFile(packed));
  std::string problem;
  const std::optional<Bytes> unpacked = UnpackRnc(packed, problem);
  FUZZ_CHECK(unpacked.has_value());
  FUZZ_CHECK(*unpacked == input);

  // One byte of the packed data changed: never different bytes reported as the original.
  if (packed.size() > kRncHeaderSize) {
    Bytes damaged = packed;
    damaged[kRncHeaderSize + data[0] % (damaged.size() - kRncHeaderSize)] ^= 0x5A;
    problem.clear();
    const std::optional<Bytes> result = UnpackRnc(damaged, problem);
    FUZZ_CHECK(result ? *result == input : !problem.empty());
  }
  return 0;
}
