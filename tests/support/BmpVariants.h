#pragma once

// Windows bitmaps in the forms paint programs write them, made from a picture
// in memory: every header size, depth, bit-field layout and RLE compression
// the program reads. Header-only, for the core and the window tests.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/common/Bytes.h"
#include "core/editing/RgbImage.h"

namespace drib::testing {

struct BmpVariant {
  std::string name;  // the program and option that write this form
  std::uint32_t headerSize;
  int bits;
  std::uint32_t compression;             // 0 none, 1 RLE8, 2 RLE4, 3 bit fields
  std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha, for bit fields
  bool topDown = false;
};

inline const std::vector<BmpVariant>& PaintProgramBmpVariants() {
  static const std::vector<BmpVariant> variants = {
      {"GIMP, 24 bits, no colour space information (40-byte header)", 40, 24, 0},
      {"GIMP, 32 bits A8R8G8B8, no colour space information (56-byte header)", 56, 32, 3,
       {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}},
      {"GIMP, 16 bits R5G6B5, no colour space information (56-byte header)", 56, 16, 3, {0xF800, 0x07E0, 0x001F, 0}},
      {"GIMP, 16 bits X1R5G5B5 (56-byte header)", 56, 16, 3, {0x7C00, 0x03E0, 0x001F, 0}},
      {"GIMP, 8 bits indexed, run-length encoded (40-byte header)", 40, 8, 1},
      {"GIMP, 4 bits indexed, run-length encoded (40-byte header)", 40, 4, 2},
      {"ImageMagick BMP2: (12-byte header), 8 bits", 12, 8, 0},
      {"ImageMagick BMP2: (12-byte header), 24 bits", 12, 24, 0},
      {"ImageMagick BMP3:, 4 bits (40-byte header)", 40, 4, 0},
      {"ImageMagick BMP3:, 1 bit (40-byte header)", 40, 1, 0},
      {"ImageMagick BMP3:, 32 bits with bit fields after the header", 40, 32, 3, {0x00FF0000, 0x0000FF00, 0x000000FF, 0}},
      {"ImageMagick BMP3:, 16 bits 5-5-5 without bit fields", 40, 16, 0},
      {"ImageMagick BMP3:, 32 bits without bit fields", 40, 32, 0},
      {"a 52-byte header with RGB bit fields, 32 bits", 52, 32, 3, {0x00FF0000, 0x0000FF00, 0x000000FF, 0}},
      {"ImageMagick BMP4: (108-byte header), 32 bits with alpha", 108, 32, 3,
       {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}},
      {"ImageMagick BMP: (124-byte header), 24 bits", 124, 24, 0},
      {"a 124-byte header, 8 bits, rows stored from the top down", 124, 8, 0, {}, true},
  };
  return variants;
}

namespace bmp_detail {
inline void Put16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
// A channel stored in the bits of `mask`, rounded as paint programs reduce it.
inline std::uint32_t Pack(std::uint32_t value, std::uint32_t mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  const std::uint64_t maximum = std::uint64_t{mask} >> shift;
  return static_cast<std::uint32_t>((value * maximum + 127) / 255) << shift;
}

// One row of palette indices, run-length encoded: runs of a repeated index,
// and stretches of differing ones in absolute mode (padded to 16 bits).
inline void EncodeRleRow(Bytes& out, const std::vector<std::uint8_t>& row, bool fourBits) {
  std::size_t i = 0;
  while (i < row.size()) {
    std::size_t run = 1;
    while (i + run < row.size() && row[i + run] == row[i] && run < 255) ++run;
    std::size_t literal = 0;
    while (i + literal < row.size() && literal < 255 &&
           (i + literal + 1 >= row.size() || row[i + literal + 1] != row[i + literal]))
      ++literal;
    if (run >= 2 || literal < 3) {
      out.push_back(static_cast<std::uint8_t>(run));
      out.push_back(fourBits ? static_cast<std::uint8_t>(row[i] << 4 | row[i]) : row[i]);
      i += run;
      continue;
    }
    out.push_back(0);
    out.push_back(static_cast<std::uint8_t>(literal));
    std::size_t bytes = 0;
    for (std::size_t k = 0; k < literal; ++k) {
      if (!fourBits) {
        out.push_back(row[i + k]);
        ++bytes;
      } else if (k % 2 == 0) {
        out.push_back(static_cast<std::uint8_t>(row[i + k] << 4));
        ++bytes;
      } else {
        out.back() |= row[i + k];
      }
    }
    if (bytes % 2) out.push_back(0);
    i += literal;
  }
  out.push_back(0);
  out.push_back(0);  // end of the row
}
}  // namespace bmp_detail

// The picture in the variant's form; `alpha` (one byte a pixel, top row
// first) goes into an alpha mask when the variant has one, else every pixel
// is solid. A paletted form takes the picture's colours as its palette, in
// the order they first appear.
inline Bytes EncodeBmpVariant(const RgbImage& image, const BmpVariant& variant,
                              const std::vector<std::uint8_t>& alpha = {}) {
  using namespace bmp_detail;
  const bool core = variant.headerSize == 12;
  const bool paletted = variant.bits <= 8;
  std::vector<Rgb> palette;
  if (paletted)
    for (const Rgb& c : image.pixels)
      if (std::find(palette.begin(), palette.end(), c) == palette.end()) palette.push_back(c);
  const std::size_t entrySize = core ? 3 : 4;
  const bool masksAfterHeader = variant.compression == 3 && variant.headerSize == 40;
  const std::size_t pixelOffset =
      14 + variant.headerSize + (masksAfterHeader ? 12 : 0) + palette.size() * entrySize;

  Bytes pixels;
  const std::size_t stride = (static_cast<std::size_t>(image.width) * variant.bits + 31) / 32 * 4;
  const auto indexOf = [&](const Rgb& c) {
    return static_cast<std::uint8_t>(std::find(palette.begin(), palette.end(), c) - palette.begin());
  };
  for (int stored = 0; stored < image.height; ++stored) {
    const int y = variant.topDown ? stored : image.height - 1 - stored;
    if (variant.compression == 1 || variant.compression == 2) {
      std::vector<std::uint8_t> row;
      for (int x = 0; x < image.width; ++x) row.push_back(indexOf(image.at(x, y)));
      EncodeRleRow(pixels, row, variant.compression == 2);
      continue;
    }
    Bytes line(stride, 0);
    for (int x = 0; x < image.width; ++x) {
      const Rgb c = image.at(x, y);
      if (paletted) {
        const std::size_t bit = static_cast<std::size_t>(x) * variant.bits;
        line[bit / 8] |= static_cast<std::uint8_t>(indexOf(c) << (8 - variant.bits - bit % 8));
        continue;
      }
      const std::size_t at = static_cast<std::size_t>(x) * (variant.bits / 8);
      if (variant.bits == 24) {
        line[at] = c.blue;
        line[at + 1] = c.green;
        line[at + 2] = c.red;
        continue;
      }
      std::array<std::uint32_t, 4> masks = variant.masks;
      if (variant.compression == 0)
        masks = variant.bits == 16 ? std::array<std::uint32_t, 4>{0x7C00, 0x03E0, 0x001F, 0}
                                   : std::array<std::uint32_t, 4>{0xFF0000, 0xFF00, 0xFF, 0};
      const std::uint8_t a = alpha.empty() ? 255 : alpha[static_cast<std::size_t>(y) * image.width + x];
      const std::uint32_t value =
          Pack(c.red, masks[0]) | Pack(c.green, masks[1]) | Pack(c.blue, masks[2]) | Pack(a, masks[3]);
      for (int k = 0; k < variant.bits / 8; ++k) line[at + k] = static_cast<std::uint8_t>(value >> (8 * k));
    }
    pixels.insert(pixels.end(), line.begin(), line.end());
  }
  if (variant.compression == 1 || variant.compression == 2) {
    pixels.push_back(0);
    pixels.push_back(1);  // end of the picture
  }

  Bytes file{'B', 'M'};
  Put32(file, static_cast<std::uint32_t>(pixelOffset + pixels.size()));
  Put32(file, 0);
  Put32(file, static_cast<std::uint32_t>(pixelOffset));
  Put32(file, variant.headerSize);
  if (core) {
    Put16(file, static_cast<std::uint32_t>(image.width));
    Put16(file, static_cast<std::uint32_t>(image.height));
    Put16(file, 1);
    Put16(file, static_cast<std::uint32_t>(variant.bits));
  } else {
    Put32(file, static_cast<std::uint32_t>(image.width));
    Put32(file, static_cast<std::uint32_t>(variant.topDown ? -image.height : image.height));
    Put16(file, 1);
    Put16(file, static_cast<std::uint32_t>(variant.bits));
    Put32(file, variant.compression);
    Put32(file, static_cast<std::uint32_t>(pixels.size()));
    Put32(file, 2835);
    Put32(file, 2835);
    Put32(file, static_cast<std::uint32_t>(palette.size()));
    Put32(file, 0);
    // The masks, in the header or after a 40-byte one, then the rest of a
    // longer header (colour space and gamma fields) as zeros.
    if (variant.headerSize >= 52 || masksAfterHeader) {
      const std::size_t count = masksAfterHeader ? 3 : variant.headerSize >= 56 ? 4 : 3;
      for (std::size_t i = 0; i < count; ++i) Put32(file, variant.compression == 3 ? variant.masks[i] : 0);
    }
    file.resize(14 + variant.headerSize + (masksAfterHeader ? 12 : 0), 0);
  }
  for (const Rgb& c : palette) {
    file.push_back(c.blue);
    file.push_back(c.green);
    file.push_back(c.red);
    if (!core) file.push_back(0);
  }
  file.insert(file.end(), pixels.begin(), pixels.end());
  return file;
}

// How far a channel may be from the original after the variant stored it.
inline int ChannelTolerance(const BmpVariant& variant) {
  return variant.bits == 16 ? 5 : 0;
}

}  // namespace drib::testing
