// The unpacker of RNC-packed files, as `pp u` meets them: bytes come back
// only as many as the header says and matching its CRC, otherwise the
// refusal has a reason. Each input is also tried with its packed CRC made
// right, so that the stream itself is unpacked rather than refused at once.

#include "FuzzCheck.h"
#include "core/rnc/RncFormat.h"
#include "core/rnc/RncUnpacker.h"

using namespace drib;

namespace {

void CheckUnpacking(const Bytes& packed) {
  std::string problem;
  const std::optional<Bytes> unpacked = UnpackRnc(packed, problem);
  if (!unpacked) {
    FUZZ_CHECK(!problem.empty());
    return;
  }
  const std::optional<RncHeader> header = ReadRncHeader(packed);
  FUZZ_CHECK(header.has_value());
  FUZZ_CHECK(unpacked->size() == header->unpackedSize);
  FUZZ_CHECK(RncCrc16(unpacked->data(), unpacked->size()) == header->unpackedCrc);

  // Bytes after the packed data never matter.
  const Bytes exact(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(kRncHeaderSize + header->packedSize));
  std::string exactProblem;
  FUZZ_CHECK(UnpackRnc(exact, exactProblem) == unpacked);
}

}  // namespace

extern "C" int DRIB_FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
  Bytes packed(data, data + size);
  CheckUnpacking(packed);
  const std::optional<RncHeader> header = ReadRncHeader(packed);
  if (header && packed.size() >= kRncHeaderSize + header->packedSize) {
    const std::uint16_t crc = RncCrc16(packed.data() + kRncHeaderSize, header->packedSize);
    packed[14] = static_cast<std::uint8_t>(crc >> 8);
    packed[15] = static_cast<std::uint8_t>(crc);
    CheckUnpacking(packed);
  }
  return 0;
}
