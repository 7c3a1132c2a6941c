#include "rnc/RncFormat.h"

#include <array>

namespace drib {
namespace {

constexpr std::array<std::uint16_t, 256> MakeCrcTable() {
  std::array<std::uint16_t, 256> table{};
  for (unsigned byte = 0; byte < 256; ++byte) {
    std::uint16_t crc = static_cast<std::uint16_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
    table[byte] = crc;
  }
  return table;
}
constexpr std::array<std::uint16_t, 256> kCrcTable = MakeCrcTable();

std::uint32_t ReadBigEndian(const Bytes& bytes, std::size_t offset, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[offset + i];
  return value;
}

void AppendBigEndian(std::uint32_t value, int count, Bytes& out) {
  for (int shift = 8 * (count - 1); shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

bool IsRncPacked(const Bytes& bytes) {
  return bytes.size() >= 4 && bytes[0] == 'R' && bytes[1] == 'N' && bytes[2] == 'C' && (bytes[3] == 1 || bytes[3] == 2);
}

std::optional<RncHeader> ReadRncHeader(const Bytes& bytes) {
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
  std::uint16_t crc = 0;
  for (std::size_t i = 0; i < size; ++i)
    crc = static_cast<std::uint16_t>((crc >> 8) ^ kCrcTable[(crc ^ data[i]) & 0xFF]);
  return crc;
}

}  // namespace drib
