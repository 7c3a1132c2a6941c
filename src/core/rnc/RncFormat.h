#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/common/Bytes.h"

namespace drib {

// The 18-byte header in front of every RNC-packed file, all numbers big-endian:
// "RNC", the method byte, the unpacked size, the packed size (the bytes after
// the header), the CRC-16 of the unpacked and of the packed bytes, the leeway
// an in-place unpacker needs behind the packed data, and the chunk count.
inline constexpr std::size_t kRncHeaderSize = 18;

struct RncHeader {
  std::uint8_t method = 1;
  std::uint32_t unpackedSize = 0;
  std::uint32_t packedSize = 0;
  std::uint16_t unpackedCrc = 0;
  std::uint16_t packedCrc = 0;
  std::uint8_t leeway = 0;
  std::uint8_t chunkCount = 0;
};

// True when the bytes begin with "RNC" and the method byte 1 or 2.
bool IsRncPacked(const Bytes& bytes);

// The header of RNC method 1 or 2 bytes; nothing when the bytes are not packed
// or too short to hold a header.
std::optional<RncHeader> ReadRncHeader(const Bytes& bytes);

// Appends the 18 header bytes.
void AppendRncHeader(const RncHeader& header, Bytes& out);

// The format's CRC-16 (reflected polynomial 0xA001, start value 0).
std::uint16_t RncCrc16(const std::uint8_t* data, std::size_t size);

}  // namespace drib
