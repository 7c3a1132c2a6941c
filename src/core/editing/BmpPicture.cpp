#include "core/editing/BmpPicture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string>

#include "core/common/FileIO.h"
#include "core/editing/BmpHeader.h"

namespace drib {
namespace {

// Compression methods of the information header.
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kJpeg = 4;
constexpr std::uint32_t kPng = 5;
constexpr std::uint32_t kAlphaBitFields = 6;

constexpr std::uint64_t kCoreHeaderSize = 12;
constexpr std::uint64_t kMasksInHeaderSize = 52;  // red, green and blue masks
constexpr std::uint64_t kAlphaInHeaderSize = 56;  // and the alpha mask
constexpr std::size_t kMasksOffset = kBmpFileHeaderSize + kBmpInfoHeaderSize;

const std::string kWhatWorks = "; save it as a 24-bit or 8-bit BMP.";

IoError Refused(std::string reason) { return BmpRefused(std::move(reason)); }

struct Masks {
  std::array<std::uint32_t, 4> rgba{};  // red, green, blue, alpha
};

// The common header fields, and what the other header forms add: a core
// header's 3-byte palette entries, and bit-field masks.
struct Header : BmpHeader {
  std::uint64_t paletteAt = 0;  // after the masks that follow a 40-byte header
  std::uint64_t paletteEntrySize = kBmpPaletteEntrySize;
  bool coreHeader = false;
  Masks masks;

  bool paletted() const { return bitsPerPixel <= 8; }
};

// The masks uncompressed 16- and 32-bit bitmaps use: 5-5-5 and 8-8-8.
Masks DefaultMasks(std::uint32_t bitsPerPixel) {
  if (bitsPerPixel == 16) return {{0x7C00, 0x03E0, 0x001F, 0}};
  return {{0xFF0000, 0x00FF00, 0x0000FF, 0}};
}

Expected<Header> ParseHeader(const Bytes& file) {
  if (file.size() < kBmpFileHeaderSize + kCoreHeaderSize || file[0] != 'B' || file[1] != 'M')
    return Refused("It is not a Windows bitmap.");
  Header header;
  header.pixelOffset = BmpU32At(file, 10);
  const std::uint64_t infoSize = BmpU32At(file, 14);
  if (infoSize == kCoreHeaderSize) {
    header.width = BmpU16At(file, 18);
    header.storedHeight = BmpU16At(file, 20);
    header.bitsPerPixel = BmpU16At(file, 24);
    header.paletteEntrySize = 3;
    header.coreHeader = true;
    header.infoSize = infoSize;
    header.paletteAt = kBmpFileHeaderSize + kCoreHeaderSize;
    return header;
  }
  if (infoSize < kBmpInfoHeaderSize) return Refused("The bitmap's information header is too short.");
  const Expected<BmpHeader> common = ReadBmpHeader(file);
  if (!common) return common.error();
  static_cast<BmpHeader&>(header) = common.value();
  header.paletteAt = header.paletteOffset();
  if (header.compression != kBitFields && header.compression != kAlphaBitFields) return header;

  // The masks lie in a longer header, or straight after a 40-byte one.
  std::size_t maskCount = header.compression == kAlphaBitFields ? 4 : 3;
  if (infoSize >= kMasksInHeaderSize) maskCount = infoSize >= kAlphaInHeaderSize ? 4 : 3;
  else header.paletteAt += maskCount * 4;
  if (file.size() < kMasksOffset + maskCount * 4) return Refused("The bitmap's bit fields are cut off.");
  for (std::size_t i = 0; i < maskCount; ++i) header.masks.rgba[i] = BmpU32At(file, kMasksOffset + i * 4);
  return header;
}

std::optional<IoError> CheckForm(const Header& header) {
  const std::uint32_t bits = header.bitsPerPixel;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    return Refused("The bitmap has " + std::to_string(bits) + " bits per pixel, which the editor cannot read" +
                   kWhatWorks);
  switch (header.compression) {
    case kBmpUncompressed: break;
    case kRle8:
      if (bits != 8) return Refused("The bitmap is RLE8-compressed but has " + std::to_string(bits) + " bits per pixel" + kWhatWorks);
      break;
    case kRle4:
      if (bits != 4) return Refused("The bitmap is RLE4-compressed but has " + std::to_string(bits) + " bits per pixel" + kWhatWorks);
      break;
    case kBitFields:
    case kAlphaBitFields:
      if (bits != 16 && bits != 32)
        return Refused("The bitmap has bit fields at " + std::to_string(bits) + " bits per pixel" + kWhatWorks);
      break;
    case kJpeg: return Refused("The bitmap holds a JPEG picture, which the editor cannot read" + kWhatWorks);
    case kPng: return Refused("The bitmap holds a PNG picture, which the editor cannot read" + kWhatWorks);
    default:
      return Refused("The bitmap is compressed in a way the editor cannot read (method " +
                     std::to_string(header.compression) + ")" + kWhatWorks);
  }
  if (header.width <= 0 || header.storedHeight == 0 || header.storedHeight == INT32_MIN)
    return Refused("The bitmap has no pixels.");
  if (static_cast<std::uint64_t>(header.width) * header.height() > kMaxBmpPixels)
    return Refused("The bitmap claims " + std::to_string(header.width) + " x " + std::to_string(header.height()) +
                   " pixels, more than the editor reads (" + std::to_string(kMaxBmpPixels) + ").");
  return std::nullopt;
}

Expected<std::vector<Rgb>> ReadPalette(const Bytes& file, const Header& header) {
  const std::uint64_t fullPalette = std::uint64_t{1} << header.bitsPerPixel;
  std::uint64_t entries = header.colorsUsed == 0 ? fullPalette : header.colorsUsed;
  // The oldest header has no colour count: the palette fills the room
  // before the pixels.
  if (header.coreHeader && header.pixelOffset > header.paletteAt)
    entries = std::min(fullPalette, (header.pixelOffset - header.paletteAt) / header.paletteEntrySize);
  if (entries > fullPalette) return Refused("The bitmap's palette is longer than its bit depth allows.");
  if (header.paletteAt + entries * header.paletteEntrySize > file.size())
    return Refused("The bitmap's palette is cut off.");
  std::vector<Rgb> palette;
  for (std::uint64_t i = 0; i < entries; ++i) {
    const std::size_t entry = header.paletteAt + i * header.paletteEntrySize;
    palette.push_back({file[entry + 2], file[entry + 1], file[entry]});
  }
  return palette;
}

// One channel of a bit-field pixel, scaled to 0..255.
std::uint8_t Channel(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const std::uint64_t maximum = (std::uint64_t{mask} >> shift);
  const std::uint64_t value = (pixel & mask) >> shift;
  return static_cast<std::uint8_t>((value * 255 + maximum / 2) / maximum);
}

// The palette indices of an RLE-compressed bitmap, stored row first (row 0 is
// the first row of the file); pixels the data skips over keep index 0.
// Decoding ends with the end-of-picture mark or with the end of the last
// row. A run in any other row that goes past the row's end is cut there; one
// past the end of the last row, or a move beyond the picture, overruns it and
// is refused. So the work is bounded by the picture and the file's length,
// however many runs a damaged or hostile file holds.
Expected<std::vector<std::uint8_t>> DecodeRle(const Bytes& file, const Header& header) {
  const auto width = static_cast<std::uint64_t>(header.width);
  const std::uint64_t height = header.height();
  const bool fourBits = header.compression == kRle4;
  std::vector<std::uint8_t> indices(width * height, 0);
  std::uint64_t x = 0, row = 0;
  // Puts `count` pixels, the i-th of them `pixel(i)`; false when they overrun the picture.
  const auto put = [&](std::uint64_t count, const auto& pixel) {
    if (row + 1 == height && x + count > width) return false;
    const std::uint64_t shown = x < width ? std::min(count, width - x) : 0;
    for (std::uint64_t i = 0; i < shown; ++i) indices[row * width + x + i] = pixel(i);
    x += count;
    return true;
  };
  const IoError cutOff = Refused("The bitmap's pixels are cut off.");
  const IoError overrun = Refused("The bitmap's compressed pixels run past the end of its picture.");
  std::uint64_t at = header.pixelOffset;
  while (true) {
    if (at > file.size() || file.size() - at < 2) return cutOff;
    const std::uint8_t count = file[at], value = file[at + 1];
    at += 2;
    if (count > 0) {  // a run of one value, or of two alternating nibbles
      const auto runPixel = [&](std::uint64_t i) {
        return fourBits ? static_cast<std::uint8_t>(i % 2 ? value & 0x0F : value >> 4) : value;
      };
      if (!put(count, runPixel)) return overrun;
    } else if (value == 0) {  // end of the row
      x = 0;
      if (++row == height) return indices;
    } else if (value == 1) {  // end of the picture
      return indices;
    } else if (value == 2) {  // move right and up
      if (file.size() - at < 2) return cutOff;
      const std::uint8_t right = file[at], up = file[at + 1];
      at += 2;
      x += right;
      row += up;
      if (row >= height || (right > 0 && x > width)) return overrun;
    } else {  // `value` pixels as they are, padded to a whole 16-bit word
      const std::uint64_t bytes = fourBits ? (value + 1u) / 2 : value;
      if (file.size() - at < bytes) return cutOff;
      const std::uint64_t from = at;
      const auto storedPixel = [&](std::uint64_t i) {
        return fourBits ? static_cast<std::uint8_t>(i % 2 ? file[from + i / 2] & 0x0F : file[from + i / 2] >> 4)
                        : file[from + i];
      };
      if (!put(value, storedPixel)) return overrun;
      at += bytes + bytes % 2;
    }
  }
}

// The palette indices of an uncompressed bitmap of 1, 4 or 8 bits.
std::vector<std::uint8_t> UnpackIndices(const Bytes& file, const Header& header, std::uint64_t stride) {
  const auto width = static_cast<std::uint64_t>(header.width);
  const std::uint32_t bits = header.bitsPerPixel;
  std::vector<std::uint8_t> indices;
  indices.reserve(width * header.height());
  for (std::uint64_t row = 0; row < header.height(); ++row) {
    const std::uint64_t rowStart = header.pixelOffset + row * stride;
    for (std::uint64_t x = 0; x < width; ++x) {
      const std::uint64_t bit = x * bits;
      // The leftmost pixel sits in the byte's highest bits.
      const unsigned shift = 8 - bits - static_cast<unsigned>(bit % 8);
      indices.push_back(static_cast<std::uint8_t>((file[rowStart + bit / 8] >> shift) & ((1u << bits) - 1)));
    }
  }
  return indices;
}

}  // namespace

Expected<BmpPicture> DecodeBmp(const Bytes& file) {
  const Expected<Header> parsed = ParseHeader(file);
  if (!parsed) return parsed.error();
  Header header = parsed.value();
  if (std::optional<IoError> refusal = CheckForm(header)) return *refusal;
  if (header.compression == kBmpUncompressed && !header.paletted()) header.masks = DefaultMasks(header.bitsPerPixel);

  const auto width = static_cast<std::uint64_t>(header.width);
  const std::uint64_t height = header.height();
  std::vector<Rgb> palette;
  if (header.paletted()) {
    Expected<std::vector<Rgb>> read = ReadPalette(file, header);
    if (!read) return read.error();
    palette = std::move(read.value());
  }
  const bool compressed = header.compression == kRle8 || header.compression == kRle4;
  const std::uint64_t stride = (width * header.bitsPerPixel + 31) / 32 * 4;
  if (!compressed && (header.pixelOffset > file.size() || (file.size() - header.pixelOffset) / stride < height))
    return Refused("The bitmap's pixels are cut off.");

  BmpPicture picture;
  picture.colours = RgbImage(static_cast<int>(width), static_cast<int>(height));
  // Stored row `row` is picture row y.
  const auto pictureRow = [&](std::uint64_t row) {
    return static_cast<int>(header.storedHeight > 0 ? height - 1 - row : row);
  };

  if (header.paletted()) {
    Expected<std::vector<std::uint8_t>> indices =
        compressed ? DecodeRle(file, header) : Expected<std::vector<std::uint8_t>>(UnpackIndices(file, header, stride));
    if (!indices) return indices.error();
    for (std::uint64_t row = 0; row < height; ++row) {
      for (std::uint64_t x = 0; x < width; ++x) {
        const std::uint8_t index = indices.value()[row * width + x];
        if (index >= palette.size()) return Refused("A pixel of the bitmap names a colour beyond its palette.");
        picture.colours.at(static_cast<int>(x), pictureRow(row)) = palette[index];
      }
    }
    return picture;
  }

  const std::uint32_t bytesPerPixel = header.bitsPerPixel / 8;
  if (bytesPerPixel != 3)
    for (std::size_t c = 0; c < 3; ++c) picture.channelBits[c] = std::min(std::popcount(header.masks.rgba[c]), 8);
  const std::uint32_t alphaMask = header.masks.rgba[3];
  if (alphaMask != 0) picture.alpha.assign(width * height, 0);
  for (std::uint64_t row = 0; row < height; ++row) {
    const std::uint64_t rowStart = header.pixelOffset + row * stride;
    for (std::uint64_t x = 0; x < width; ++x) {
      const std::size_t at = rowStart + x * bytesPerPixel;
      Rgb& colour = picture.colours.at(static_cast<int>(x), pictureRow(row));
      if (bytesPerPixel == 3) {
        colour = {file[at + 2], file[at + 1], file[at]};
        continue;
      }
      const std::uint32_t pixel = bytesPerPixel == 2 ? BmpU16At(file, at) : BmpU32At(file, at);
      colour = {Channel(pixel, header.masks.rgba[0]), Channel(pixel, header.masks.rgba[1]),
                Channel(pixel, header.masks.rgba[2])};
      if (alphaMask != 0)
        picture.alpha[static_cast<std::size_t>(pictureRow(row)) * width + x] = Channel(pixel, alphaMask);
    }
  }
  // Writers that fill in an alpha mask but leave every alpha at zero mean a
  // solid picture, not an invisible one.
  if (std::all_of(picture.alpha.begin(), picture.alpha.end(), [](std::uint8_t a) { return a == 0; }))
    picture.alpha.clear();
  return picture;
}

Expected<BmpPicture> ReadBmp(const std::filesystem::path& path) {
  Expected<Bytes> file = ReadWholeFile(path);
  if (!file) return file.error();
  Expected<BmpPicture> picture = DecodeBmp(file.value());
  if (!picture) return IoError{path.string(), picture.error().reason};
  return picture;
}

}  // namespace drib
