/*
 * Reads the header fields the picture readers need from a bitmap file image, at fixed
 * little-endian offsets, after checking the "BM" signature and that both headers fit.
 */
#include "core/editing/BmpHeader.h"

namespace drib {

// The low byte comes first, so the bytes 0x36, 0x04 give 0x0436.
std::uint32_t BmpU16At(const Bytes& bytes, std::size_t offset) { return bytes[offset] | (bytes[offset + 1] << 8); }

std::uint32_t BmpU32At(const Bytes& bytes, std::size_t offset) {
  return BmpU16At(bytes, offset) | (BmpU16At(bytes, offset + 2) << 16);
}

Expected<BmpHeader> ReadBmpHeader(const Bytes& file) {
  // 54 bytes cover every field read below; the last one, colours used, ends at offset 50.
  if (file.size() < kBmpFileHeaderSize + kBmpInfoHeaderSize || file[0] != 'B' || file[1] != 'M')
    return BmpRefused("It is not a Windows bitmap.");
  BmpHeader header;
  header.pixelOffset = BmpU32At(file, 10);
  header.infoSize = BmpU32At(file, 14);
  header.width = static_cast<std::int32_t>(BmpU32At(file, 18));
  header.storedHeight = static_cast<std::int32_t>(BmpU32At(file, 22));
  header.bitsPerPixel = BmpU16At(file, 28);
  header.compression = BmpU32At(file, 30);
  header.colorsUsed = BmpU32At(file, 46);
  if (header.infoSize < kBmpInfoHeaderSize) return BmpRefused("The bitmap's information header is too short.");
  return header;
}

}  // namespace drib
