#include "editing/KitSheet.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/FileIO.h"
#include "editing/BmpHeader.h"
#include "editing/KitPalette.h"

namespace drib {
namespace {

IoError Refused(std::string reason) { return BmpRefused(std::move(reason)); }

bool IsPaletted(std::uint32_t bitsPerPixel) { return bitsPerPixel <= 8; }

// The colour of pixel x of a stored row.
Rgb PixelOf(const Bytes& file, std::uint64_t rowStart, std::uint64_t x, std::uint32_t bitsPerPixel,
            const std::vector<Rgb>& palette, bool& beyondPalette) {
  if (IsPaletted(bitsPerPixel)) {
    const std::uint64_t bit = x * bitsPerPixel;
    const std::uint8_t byte = file[rowStart + bit / 8];
    // The leftmost pixel sits in the byte's highest bits.
    const unsigned shift = 8 - bitsPerPixel - static_cast<unsigned>(bit % 8);
    const std::size_t index = (byte >> shift) & ((1u << bitsPerPixel) - 1);
    if (index >= palette.size()) {
      beyondPalette = true;
      return {};
    }
    return palette[index];
  }
  const std::uint64_t at = rowStart + x * (bitsPerPixel / 8);
  return {file[at + 2], file[at + 1], file[at]};
}

}  // namespace

Expected<RgbImage> DecodeKitSheet(const Bytes& file) {
  const Expected<BmpHeader> read = ReadBmpHeader(file);
  if (!read) return read.error();
  const BmpHeader& header = read.value();
  const std::uint64_t pixelOffset = header.pixelOffset;
  const std::int64_t width = header.width;
  const std::int64_t storedHeight = header.storedHeight;
  const std::uint32_t bitsPerPixel = header.bitsPerPixel;
  if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32)
    return Refused("The bitmap has " + std::to_string(bitsPerPixel) +
                   " bits per pixel; a kit sheet needs 1, 4, 8, 24 or 32.");
  if (header.compression != kBmpUncompressed) return Refused("The bitmap is compressed.");
  const std::uint64_t height = header.height();
  if (width != kKitSheetWidth || height < static_cast<std::uint64_t>(kKitHeight))
    return Refused("The bitmap is " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels; a kit sheet is " + std::to_string(kKitSheetWidth) + " pixels wide and at least " +
                   std::to_string(kKitHeight) + " high.");

  std::vector<Rgb> palette;
  if (IsPaletted(bitsPerPixel)) {
    const std::uint64_t fullPalette = std::uint64_t{1} << bitsPerPixel;
    const std::uint64_t entries = header.colorsUsed == 0 ? fullPalette : header.colorsUsed;
    if (entries > fullPalette) return Refused("The bitmap's palette is longer than its bit depth allows.");
    const std::uint64_t paletteOffset = header.paletteOffset();
    if (paletteOffset + entries * kBmpPaletteEntrySize > file.size()) return Refused("The bitmap's palette is cut off.");
    for (std::uint64_t i = 0; i < entries; ++i) {
      const std::size_t entry = paletteOffset + i * kBmpPaletteEntrySize;
      palette.push_back({file[entry + 2], file[entry + 1], file[entry]});
    }
  }
  const std::uint64_t stride = header.stride();
  if (pixelOffset > file.size() || (file.size() - pixelOffset) / stride < height)
    return Refused("The bitmap's pixels are cut off.");

  RgbImage sheet(static_cast<int>(width), static_cast<int>(height));
  bool beyondPalette = false;
  for (std::uint64_t y = 0; y < height; ++y) {
    const std::uint64_t storedRow = storedHeight > 0 ? height - 1 - y : y;
    const std::uint64_t rowStart = pixelOffset + storedRow * stride;
    for (std::uint64_t x = 0; x < static_cast<std::uint64_t>(width); ++x)
      sheet.at(static_cast<int>(x), static_cast<int>(y)) =
          PixelOf(file, rowStart, x, bitsPerPixel, palette, beyondPalette);
  }
  if (beyondPalette) return Refused("A pixel of the bitmap names a colour beyond its palette.");
  return sheet;
}

Expected<RgbImage> ReadKitSheet(const std::filesystem::path& path) {
  Expected<Bytes> file = ReadWholeFile(path);
  if (!file) return file.error();
  Expected<RgbImage> sheet = DecodeKitSheet(file.value());
  if (!sheet) return IoError{path.string(), sheet.error().reason};
  return sheet;
}

Rgb KitColourOf(std::uint8_t paletteIndex) {
  return paletteIndex < KitPalette.size() ? KitPalette[paletteIndex] : KitPalette[0];
}

namespace {

enum class Slot { First, Second, Shorts, Socks };

struct StyleRules {
  int drawing;       // column of the sheet
  Slot redMarker;    // what the red marker is painted with
  Slot blueMarker;   // what the blue marker is painted with
};

// Styles 0 and 1 share the first drawing: style 0 paints both shirt markers
// in the first colour, style 1 in the two shirt colours.
constexpr std::array<StyleRules, 4> kStyles = {{
    {0, Slot::First, Slot::First},
    {0, Slot::Second, Slot::First},
    {1, Slot::First, Slot::Second},
    {2, Slot::Second, Slot::First},
}};

std::optional<Slot> SlotOfMarker(Rgb sheetColour, const StyleRules& rules) {
  if (sheetColour == kRedMarker) return rules.redMarker;
  if (sheetColour == kBlueMarker) return rules.blueMarker;
  if (sheetColour == kShortsMarker) return Slot::Shorts;
  if (sheetColour == kSocksMarker) return Slot::Socks;
  return std::nullopt;
}

Rgb ColourOfSlot(Slot slot, const KitColours& colours) {
  switch (slot) {
    case Slot::First: return colours.first;
    case Slot::Second: return colours.second;
    case Slot::Shorts: return colours.shorts;
    case Slot::Socks: return colours.socks;
  }
  return colours.first;
}

}  // namespace

RgbImage DrawKit(const RgbImage& sheet, int style, const KitColours& colours) {
  if (sheet.width < kKitSheetWidth || sheet.height < kKitHeight) throw std::invalid_argument("not a kit sheet");
  const StyleRules& rules = kStyles[style >= 0 && style < static_cast<int>(kStyles.size()) ? style : 0];
  RgbImage kit(kKitWidth, kKitHeight);
  const int left = kKitWidth * rules.drawing;
  for (int y = 0; y < kKitHeight; ++y) {
    for (int x = 0; x < kKitWidth; ++x) {
      const Rgb original = sheet.at(left + x, y);
      const std::optional<Slot> slot = SlotOfMarker(original, rules);
      kit.at(x, y) = slot ? ColourOfSlot(*slot, colours) : original;
    }
  }
  return kit;
}

}  // namespace drib
