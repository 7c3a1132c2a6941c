#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/common/Bytes.h"
#include "core/common/Expected.h"

namespace drib {

inline constexpr std::size_t kBmpFileHeaderSize = 14;
inline constexpr std::size_t kBmpInfoHeaderSize = 40;
inline constexpr std::size_t kBmpPaletteEntrySize = 4;
inline constexpr std::uint32_t kBmpUncompressed = 0;

// The fields of a Windows bitmap's file and information headers that the
// picture readers use.
struct BmpHeader {
  std::uint64_t pixelOffset = 0;
  std::uint64_t infoSize = 0;
  std::int64_t width = 0;
  std::int64_t storedHeight = 0;  // negative for rows stored from the top down
  std::uint32_t bitsPerPixel = 0;
  std::uint32_t compression = 0;
  std::uint64_t colorsUsed = 0;

  bool bottomUp() const { return storedHeight > 0; }
  std::uint64_t height() const { return static_cast<std::uint64_t>(storedHeight < 0 ? -storedHeight : storedHeight); }
  std::uint64_t paletteOffset() const { return kBmpFileHeaderSize + infoSize; }
  // Each stored row is padded to a whole number of 4-byte words.
  std::uint64_t stride() const { return (static_cast<std::uint64_t>(width) * bitsPerPixel + 31) / 32 * 4; }
};

// The header of a bitmap file image: refused unless it starts with "BM" and
// holds a whole information header. The error's path is empty.
Expected<BmpHeader> ReadBmpHeader(const Bytes& file);

// Little-endian fields of a file image.
std::uint32_t BmpU16At(const Bytes& bytes, std::size_t offset);
std::uint32_t BmpU32At(const Bytes& bytes, std::size_t offset);

// A reader's refusal of a bitmap, with an empty path.
inline IoError BmpRefused(std::string reason) { return IoError{"", std::move(reason)}; }

}  // namespace drib
