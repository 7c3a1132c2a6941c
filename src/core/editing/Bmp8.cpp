/*
 * Decodes and encodes uncompressed bitmaps of 8 bits per pixel, and reads and writes them as
 * files. Decoding takes the parsed header, refuses any layout it cannot read, checks every offset
 * against the file's size before reading, and gives the rows in top-down order. Encoding checks
 * the image, then writes the headers, the palette and the padded rows bottom-up. A bad file comes
 * back as an IoError; a bad image to encode throws std::invalid_argument.
 */
#include "core/editing/Bmp8.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/common/FileIO.h"
#include "core/editing/BmpHeader.h"

namespace drib {
namespace {

constexpr std::size_t kFileHeaderSize = kBmpFileHeaderSize;
constexpr std::size_t kInfoHeaderSize = kBmpInfoHeaderSize;
constexpr std::size_t kPaletteEntrySize = kBmpPaletteEntrySize;
constexpr std::uint32_t kPixelsPerMetre = 2835;  // 72 dots per inch

// Little-endian, as BMP stores its numbers: low byte first.
void PutU16(Bytes& bytes, std::uint32_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(Bytes& bytes, std::uint32_t value) {
  PutU16(bytes, value & 0xFFFF);
  PutU16(bytes, value >> 16);
}

// Rows are padded to a multiple of 4 bytes: width 5 gives (5 + 3) / 4 * 4 = 8.
std::uint64_t RowStride(std::uint64_t width) { return (width + 3) / 4 * 4; }

IoError Refused(std::string reason) { return BmpRefused(std::move(reason)); }

}  // namespace

Expected<Bmp8> DecodeBmp8(const Bytes& file) {
  const Expected<BmpHeader> read = ReadBmpHeader(file);
  if (!read) return read.error();
  const BmpHeader& header = read.value();
  const std::uint64_t pixelOffset = header.pixelOffset;
  const std::int64_t width = header.width;
  const std::int64_t storedHeight = header.storedHeight;
  const std::uint32_t bitsPerPixel = header.bitsPerPixel;
  const std::uint64_t colorsUsed = header.colorsUsed;
  if (bitsPerPixel != 8) return Refused("The bitmap does not have 8 bits per pixel.");
  if (header.compression != kBmpUncompressed) return Refused("The bitmap is compressed.");
  if (width <= 0 || storedHeight == 0 || storedHeight == INT32_MIN) return Refused("The bitmap has no pixels.");
  if (colorsUsed > 256) return Refused("The bitmap's palette has more than 256 colours.");

  const std::uint64_t paletteOffset = header.paletteOffset();
  // A colours-used count of 0 stands for the full palette of 256 entries.
  const std::size_t paletteSize = colorsUsed == 0 ? 256 : colorsUsed;
  if (paletteOffset + paletteSize * kPaletteEntrySize > file.size())
    return Refused("The bitmap's palette is cut off.");
  // A positive stored height marks bottom-up rows, a negative one top-down rows.
  const bool bottomUp = storedHeight > 0;
  const std::uint64_t height = bottomUp ? storedHeight : -storedHeight;
  const std::uint64_t stride = RowStride(width);
  // pixelOffset is checked first so the subtraction cannot wrap, and dividing by the stride
  // instead of multiplying the height cannot overflow: 100 bytes left with stride 8 allow 12 rows.
  if (pixelOffset > file.size() || (file.size() - pixelOffset) / stride < height)
    return Refused("The bitmap's pixels are cut off.");

  Bmp8 image;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  for (std::size_t i = 0; i < paletteSize; ++i) {
    const std::size_t entry = paletteOffset + i * kPaletteEntrySize;
    // Entries are stored blue, green, red, then a spare byte that is skipped.
    image.palette.push_back({file[entry + 2], file[entry + 1], file[entry]});
  }
  image.indices.reserve(width * height);
  for (std::uint64_t y = 0; y < height; ++y) {
    // Bottom-up files store the last row first: with height 3, row 0 comes from stored row 2.
    const std::uint64_t storedRow = bottomUp ? height - 1 - y : y;
    const std::uint64_t rowStart = pixelOffset + storedRow * stride;
    for (std::uint64_t x = 0; x < static_cast<std::uint64_t>(width); ++x) {
      const std::uint8_t index = file[rowStart + x];
      // Checking each index here means a decoded image passes EncodeBmp8's index check.
      if (index >= paletteSize) return Refused("A pixel of the bitmap names a colour beyond its palette.");
      image.indices.push_back(index);
    }
  }
  return image;
}

Bytes EncodeBmp8(const Bmp8& image) {
  if (image.width < 1 || image.height < 1) throw std::invalid_argument("bitmap without pixels");
  if (image.palette.empty() || image.palette.size() > 256) throw std::invalid_argument("palette size not 1..256");
  if (image.indices.size() != static_cast<std::size_t>(image.width) * image.height)
    throw std::invalid_argument("index count differs from width x height");
  for (std::uint8_t index : image.indices)
    if (index >= image.palette.size()) throw std::invalid_argument("index beyond the palette");

  const std::uint64_t stride = RowStride(image.width);
  const std::uint64_t pixelBytes = stride * image.height;
  // Pixels follow the two headers and 4 bytes per colour, so a palette of 16 colours adds 64
  // bytes.
  const std::uint64_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + image.palette.size() * kPaletteEntrySize;
  // The file size field is 32 bits wide, so a larger image throws before anything is written.
  if (pixelOffset + pixelBytes > 0xFFFFFFFFu) throw std::invalid_argument("bitmap too large");
  const auto paletteSize = static_cast<std::uint32_t>(image.palette.size());

  Bytes file;
  file.reserve(pixelOffset + pixelBytes);
  file.push_back('B');
  file.push_back('M');
  PutU32(file, static_cast<std::uint32_t>(pixelOffset + pixelBytes));
  PutU32(file, 0);  // two reserved words
  PutU32(file, static_cast<std::uint32_t>(pixelOffset));
  PutU32(file, kInfoHeaderSize);
  PutU32(file, static_cast<std::uint32_t>(image.width));
  // A positive height declares bottom-up rows, which the loop below writes.
  PutU32(file, static_cast<std::uint32_t>(image.height));
  PutU16(file, 1);  // planes
  PutU16(file, 8);  // bits per pixel
  PutU32(file, kBmpUncompressed);
  PutU32(file, static_cast<std::uint32_t>(pixelBytes));
  PutU32(file, kPixelsPerMetre);
  PutU32(file, kPixelsPerMetre);
  // The real count is written, never 0, so a reader such as DecodeBmp8 does not assume 256
  // entries.
  PutU32(file, paletteSize);  // colours used
  PutU32(file, paletteSize);  // colours important
  for (const BmpColor& color : image.palette) {
    file.push_back(color.blue);
    file.push_back(color.green);
    file.push_back(color.red);
    file.push_back(0);
  }
  // The last row goes out first, and each row is followed by zero bytes up to the stride.
  for (int y = image.height - 1; y >= 0; --y) {
    const auto row = image.indices.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
    file.insert(file.end(), row, row + image.width);
    file.insert(file.end(), stride - image.width, 0);
  }
  return file;
}

Expected<Bmp8> ReadBmp8(const std::filesystem::path& path) {
  Expected<Bytes> file = ReadWholeFile(path);
  if (!file) return file.error();
  Expected<Bmp8> image = DecodeBmp8(file.value());
  // The error carries the file's path together with the decoder's reason.
  if (!image) return IoError{path.string(), image.error().reason};
  return image;
}

std::optional<IoError> WriteBmp8(const std::filesystem::path& path, const Bmp8& image) {
  // EncodeBmp8 throws before the write begins, so an image it refuses leaves the file untouched.
  return WriteFileAtomically(path, EncodeBmp8(image));
}

}  // namespace drib
