/*
 * Reads and writes the 18-byte RNC header field by field in big-endian order, and computes the
 * format's CRC-16 from tables built at compile time, folding in eight bytes per step with a
 * byte-by-byte loop for the tail.
 */
#include "core/rnc/RncFormat.h"

#include <array>

namespace drib {
namespace {

// kCrcTables[k][b]: the CRC of the byte b followed by k zero bytes, so that
// eight bytes are taken at a time (slicing by eight): the CRC of a file is
// computed twice for every file unpacked.
using CrcTables = std::array<std::array<std::uint16_t, 256>, 8>;

// Row 0 is the usual byte-at-a-time table; each later row advances the row above it through one
// more zero byte.
constexpr CrcTables MakeCrcTables() {
  CrcTables tables{};
  for (unsigned byte = 0; byte < 256; ++byte) {
    std::uint16_t crc = static_cast<std::uint16_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
    tables[0][byte] = crc;
  }
  for (std::size_t k = 1; k < tables.size(); ++k)
    for (unsigned byte = 0; byte < 256; ++byte) {
      const std::uint16_t before = tables[k - 1][byte];
      // Feeding a zero byte into a CRC c gives (c >> 8) ^ table0[c & 0xFF].
      tables[k][byte] = static_cast<std::uint16_t>((before >> 8) ^ tables[0][before & 0xFF]);
    }
  return tables;
}
constexpr CrcTables kCrcTables = MakeCrcTables();

std::uint32_t ReadBigEndian(const Bytes& bytes, std::size_t offset, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[offset + i];
  return value;
}

void AppendBigEndian(std::uint32_t value, int count, Bytes& out) {
  // Writes the highest byte first, so count 2 writes 0x1234 as 0x12, 0x34.
  for (int shift = 8 * (count - 1); shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

bool IsRncPacked(const Bytes& bytes) {
  return bytes.size() >= 4 && bytes[0] == 'R' && bytes[1] == 'N' && bytes[2] == 'C' && (bytes[3] == 1 || bytes[3] == 2);
}

std::optional<RncHeader> ReadRncHeader(const Bytes& bytes) {
  // IsRncPacked only checks four bytes, so the 18-byte length is checked here before any field is
  // read.
  if (!IsRncPacked(bytes) || bytes.size() < kRncHeaderSize) return std::nullopt;
  RncHeader header;
  header.method = bytes[3];
  header.unpackedSize = ReadBigEndian(bytes, 4, 4);
  header.packedSize = ReadBigEndian(bytes, 8, 4);
  header.unpackedCrc = static_cast<std::uint16_t>(ReadBigEndian(bytes, 12, 2));
  header.packedCrc = static_cast<std::uint16_t>(ReadBigEndian(bytes, 14, 2));
  header.leeway = bytes[16];
  header.chunkCount = bytes[17];
  return header;
}

void AppendRncHeader(const RncHeader& header, Bytes& out) {
  out.insert(out.end(), {'R', 'N', 'C', header.method});
  AppendBigEndian(header.unpackedSize, 4, out);
  AppendBigEndian(header.packedSize, 4, out);
  AppendBigEndian(header.unpackedCrc, 2, out);
  AppendBigEndian(header.packedCrc, 2, out);
  out.push_back(header.leeway);
  out.push_back(header.chunkCount);
}

std::uint16_t RncCrc16(const std::uint8_t* data, std::size_t size) {
  const auto& t = kCrcTables;
  std::uint16_t crc = 0;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    const std::uint8_t* b = data + i;
    // The 16-bit CRC can only reach the first two bytes, so only they are mixed with it; byte j is
    // followed by 7 - j more bytes in the block and so uses row 7 - j.
    crc = static_cast<std::uint16_t>(t[7][(crc ^ b[0]) & 0xFF] ^ t[6][((crc >> 8) ^ b[1]) & 0xFF] ^ t[5][b[2]] ^
                                     t[4][b[3]] ^ t[3][b[4]] ^ t[2][b[5]] ^ t[1][b[6]] ^ t[0][b[7]]);
  }
  // The last 0 to 7 bytes go one at a time.
  for (; i < size; ++i) crc = static_cast<std::uint16_t>((crc >> 8) ^ t[0][(crc ^ data[i]) & 0xFF]);
  return crc;
}

}  // namespace drib
