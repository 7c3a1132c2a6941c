#include "RncUnpacker.h"

#include <ancient/ancient.hpp>
#include <exception>

#include "rnc/RncFormat.h"

namespace drib::pp {

std::optional<Bytes> UnpackRnc(const Bytes& packed, std::string& problem) {
  const std::optional<RncHeader> header = ReadRncHeader(packed);
  if (!header) {
    problem = IsRncPacked(packed) ? "It is truncated: the header alone takes " + std::to_string(kRncHeaderSize) +
                                        " bytes, the file has " + std::to_string(packed.size()) + "."
                                  : "It is not an RNC-packed file.";
    return std::nullopt;
  }
  const std::size_t end = kRncHeaderSize + header->packedSize;
  if (packed.size() < end) {
    problem = "It is truncated: the header announces " + std::to_string(end) + " bytes, the file has " +
              std::to_string(packed.size()) + ".";
    return std::nullopt;
  }
  if (RncCrc16(packed.data() + kRncHeaderSize, header->packedSize) != header->packedCrc) {
    problem = "It is damaged: the packed data fails its CRC check.";
    return std::nullopt;
  }
  // Both CRCs are checked here, once, so libancient is asked not to check them
  // again; it would not check them anyway for a stream it takes for the older
  // method 1 variant without CRCs.
  Bytes unpacked;
  try {
    ancient::Decompressor decompressor(packed.data(), end, true, false);
    unpacked = decompressor.decompress(false);
  } catch (const std::exception&) {
    problem = "It is damaged: the packed data does not unpack.";
    return std::nullopt;
  }
  if (unpacked.size() != header->unpackedSize ||
      RncCrc16(unpacked.data(), unpacked.size()) != header->unpackedCrc) {
    problem = "It is damaged: the unpacked data fails its CRC check.";
    return std::nullopt;
  }
  return unpacked;
}

}  // namespace drib::pp
