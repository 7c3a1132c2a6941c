#include "IconFile.h"

#include <cstdint>
#include <stdexcept>

namespace drib::pictures {
namespace {

// Sizes of the BMP file header before the information header, and the offsets
// within the information header that an icon entry sets differently.
constexpr std::size_t kBmpFileHeaderSize = 14;
constexpr std::size_t kInfoHeightOffset = 8;
constexpr std::size_t kInfoImageSizeOffset = 20;
constexpr std::size_t kIconHeaderSize = 6;
constexpr std::size_t kIconEntrySize = 16;

void PutLe(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void SetLe32(Bytes& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The bitmap of one entry: the BMP without its file header, its height
// doubled to cover the mask that follows the colours, and the mask (one bit
// per pixel, rows padded to 4 bytes, all clear: every pixel shows).
Bytes EntryBitmap(const Bmp8& image) {
  const Bytes bmp = EncodeBmp8(image);
  Bytes entry(bmp.begin() + kBmpFileHeaderSize, bmp.end());
  SetLe32(entry, kInfoHeightOffset, static_cast<std::uint32_t>(2 * image.height));
  SetLe32(entry, kInfoImageSizeOffset, 0);
  const std::size_t maskRow = ((static_cast<std::size_t>(image.width) + 31) / 32) * 4;
  entry.resize(entry.size() + maskRow * image.height, 0);
  return entry;
}

}  // namespace

Bytes EncodeIcon(const std::vector<Bmp8>& images) {
  Bytes header;
  PutLe(header, 0, 2);  // reserved
  PutLe(header, 1, 2);  // an icon, not a cursor
  PutLe(header, static_cast<std::uint32_t>(images.size()), 2);
  Bytes bitmaps;
  std::size_t offset = kIconHeaderSize + kIconEntrySize * images.size();
  for (const Bmp8& image : images) {
    if (image.width > 256 || image.height > 256)
      throw std::invalid_argument("an icon holds pictures of at most 256 x 256");
    const Bytes bitmap = EntryBitmap(image);
    // 256 is written as 0; the colour count 0 stands for 256 colours.
    header.push_back(static_cast<std::uint8_t>(image.width % 256));
    header.push_back(static_cast<std::uint8_t>(image.height % 256));
    header.push_back(image.palette.size() < 256 ? static_cast<std::uint8_t>(image.palette.size()) : 0);
    header.push_back(0);
    PutLe(header, 1, 2);  // planes
    PutLe(header, 8, 2);  // bits per pixel
    PutLe(header, static_cast<std::uint32_t>(bitmap.size()), 4);
    PutLe(header, static_cast<std::uint32_t>(offset), 4);
    offset += bitmap.size();
    bitmaps.insert(bitmaps.end(), bitmap.begin(), bitmap.end());
  }
  header.insert(header.end(), bitmaps.begin(), bitmaps.end());
  return header;
}

}  // namespace drib::pictures
