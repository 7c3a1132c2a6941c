#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/common/Bytes.h"
#include "core/common/Expected.h"

namespace drib {

// One palette entry of a bitmap.
struct BmpColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const BmpColor&, const BmpColor&) = default;
};

// An uncompressed Windows bitmap of 8 bits per pixel: a palette of at most
// 256 colours and one palette index per pixel.
struct Bmp8 {
  int width = 0;
  int height = 0;
  std::vector<BmpColor> palette;
  Bytes indices;  // width x height, row by row from the top row down

  std::uint8_t indexAt(int x, int y) const { return indices[static_cast<std::size_t>(y) * width + x]; }
  BmpColor colorAt(int x, int y) const { return palette[indexAt(x, y)]; }
};

// Decodes a whole BMP file image. The palette lies straight after the
// information header; its length is the colours-used count, or 256 when that
// count is 0. Rows are stored bottom-up (top-down for a negative height) and
// padded to 4 bytes. Anything else, a truncated file or a pixel naming a
// colour beyond the palette is refused with the reason. The error's path is empty.
Expected<Bmp8> DecodeBmp8(const Bytes& file);

// The file image of `image`, with the colours-used count filled in and the
// rows stored bottom-up. Throws std::invalid_argument for an image that no
// 8-bit BMP can hold: a palette of 0 or more than 256 colours, a size below
// 1 x 1, an index count other than width x height or an index beyond the palette.
Bytes EncodeBmp8(const Bmp8& image);

Expected<Bmp8> ReadBmp8(const std::filesystem::path& path);

// Writes the file completely or leaves the old one as it was.
std::optional<IoError> WriteBmp8(const std::filesystem::path& path, const Bmp8& image);

}  // namespace drib
