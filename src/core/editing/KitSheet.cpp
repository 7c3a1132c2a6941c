/*
 * Turns a kit sheet bitmap into RGB pixels and paints a team's kit from it. DecodeKitSheet decodes
 * the bitmap, pulls colours that lie near a marker in low-precision bitmaps onto the exact marker,
 * and then checks the sheet's size. DrawKit copies the kit-sized block of the column its style
 * selects and replaces each marker colour with the team colour the style assigns to it. DrawKit
 * matches markers only exactly, so the snapping done at decode is what lets a 16-bit sheet work.
 */
#include "core/editing/KitSheet.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/common/FileIO.h"
#include "core/editing/BmpHeader.h"
#include "core/editing/BmpPicture.h"
#include "core/editing/KitPalette.h"

namespace drib {
namespace {

// A bitmap of fewer bits a channel holds a marker colour only as near as
// its precision allows: such a colour is taken as the marker.
void SnapToMarkers(RgbImage& sheet, const std::array<int, 3>& channelBits) {
  std::array<int, 3> tolerance{};
  for (std::size_t c = 0; c < 3; ++c) {
    const int steps = (1 << std::max(channelBits[c], 1)) - 1;
    // The tolerance is half a quantisation step, rounded up. With 5 bits there are 31 steps, so
    // (255 + 61) / 62 = 5. With 8 or more bits the tolerance is 0. The max with 1 keeps a 0-bit
    // channel from dividing by zero; such a channel gets 128.
    tolerance[c] = channelBits[c] >= 8 ? 0 : (255 + 2 * steps - 1) / (2 * steps);
  }
  // A picture with all channels at 8 bits skips the pass entirely.
  if (tolerance == std::array<int, 3>{}) return;
  const auto near = [&](const Rgb& a, const Rgb& b) {
    return std::abs(a.red - b.red) <= tolerance[0] && std::abs(a.green - b.green) <= tolerance[1] &&
           std::abs(a.blue - b.blue) <= tolerance[2];
  };
  // Every pixel is compared with all four markers.
  for (Rgb& pixel : sheet.pixels)
    for (const Rgb& marker : {kRedMarker, kBlueMarker, kShortsMarker, kSocksMarker})
      if (near(pixel, marker)) pixel = marker;
}

}  // namespace

Expected<RgbImage> DecodeKitSheet(const Bytes& file) {
  Expected<BmpPicture> picture = DecodeBmp(file);
  if (!picture) return picture.error();
  RgbImage& sheet = picture.value().colours;
  SnapToMarkers(sheet, picture.value().channelBits);
  // The size is checked on the snapped colours. The width must match exactly, but the sheet may be
  // taller than one kit.
  if (sheet.width != kKitSheetWidth || sheet.height < kKitHeight)
    return BmpRefused("The bitmap is " + std::to_string(sheet.width) + " x " + std::to_string(sheet.height) +
                      " pixels; a kit sheet is " + std::to_string(kKitSheetWidth) + " pixels wide and at least " +
                      std::to_string(kKitHeight) + " high.");
  // Moves the colours out of the decoded picture, which is discarded afterwards.
  return std::move(sheet);
}

Expected<RgbImage> ReadKitSheet(const std::filesystem::path& path) {
  Expected<Bytes> file = ReadWholeFile(path);
  if (!file) return file.error();
  Expected<RgbImage> sheet = DecodeKitSheet(file.value());
  // Decoding errors carry an empty path, so it is filled in here with the file's path.
  if (!sheet) return IoError{path.string(), sheet.error().reason};
  return sheet;
}

Rgb KitColourOf(std::uint8_t paletteIndex) {
  // A byte of 10 or more falls back to entry 0.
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
  // This line is reached only for a value outside the four slots.
  return colours.first;
}

}  // namespace

RgbImage DrawKit(const RgbImage& sheet, int style, const KitColours& colours) {
  // Unlike DecodeKitSheet, this accepts a sheet wider than kKitSheetWidth and throws only for one
  // that is too small.
  if (sheet.width < kKitSheetWidth || sheet.height < kKitHeight) throw std::invalid_argument("not a kit sheet");
  // A style outside 0..3 is drawn as style 0.
  const StyleRules& rules = kStyles[style >= 0 && style < static_cast<int>(kStyles.size()) ? style : 0];
  RgbImage kit(kKitWidth, kKitHeight);
  const int left = kKitWidth * rules.drawing;
  for (int y = 0; y < kKitHeight; ++y) {
    for (int x = 0; x < kKitWidth; ++x) {
      const Rgb original = sheet.at(left + x, y);
      const std::optional<Slot> slot = SlotOfMarker(original, rules);
      // Pixels that are not markers keep the sheet's colour, and sheet rows below kKitHeight are
      // never read.
      kit.at(x, y) = slot ? ColourOfSlot(*slot, colours) : original;
    }
  }
  return kit;
}

}  // namespace drib
