#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/common/Bytes.h"
#include "core/common/Expected.h"
#include "core/editing/RgbImage.h"

namespace drib {

// A picture read from a Windows bitmap: its colours and, for a bitmap whose
// bit fields give an alpha channel, the opacity of each pixel (0 clear, 255
// solid; empty when every pixel is solid).
// `channelBits` says how many bits stored red, green and blue: fewer than 8
// for 16-bit bitmaps, whose colours are then only near the painted ones.
struct BmpPicture {
  RgbImage colours;
  std::vector<std::uint8_t> alpha;
  std::array<int, 3> channelBits{8, 8, 8};
};

// The most pixels a bitmap may claim; a logo or kit sheet is far smaller.
inline constexpr std::uint64_t kMaxBmpPixels = std::uint64_t{1} << 22;  // 2048 x 2048

// Decodes a Windows bitmap as paint programs write it: information headers of
// 12 (the oldest form), 40, 52, 56, 108 and 124 bytes (any longer one is read
// as far as the fields named here); 1, 4 and 8 bits per pixel through a
// palette (entries of 3 bytes after a 12-byte header, of 4 otherwise; as
// long as the colours-used count says, or all the colours of the depth when
// it is 0); 16 and 32 bits through bit fields (from the header, or after a
// 40-byte one) or, uncompressed, as 5-5-5 and 8-8-8; 24 bits; RLE8 and RLE4
// compression; rows stored bottom-up, or top-down for a negative height.
// Anything else is refused with the reason and, where another form would do,
// what to save the picture as. The error's path is empty.
Expected<BmpPicture> DecodeBmp(const Bytes& file);

// Reads and decodes a file; the error names the file.
Expected<BmpPicture> ReadBmp(const std::filesystem::path& path);

}  // namespace drib
