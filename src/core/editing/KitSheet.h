#pragma once

#include <cstdint>
#include <filesystem>

#include "core/common/Bytes.h"
#include "core/common/Expected.h"
#include "core/editing/RgbImage.h"

namespace drib {

// The kit sheet holds three kit drawings of 27 x 36 pixels side by side from
// its top edge, painted in marker colours that say which kit colour goes where.
inline constexpr int kKitWidth = 27;
inline constexpr int kKitHeight = 36;
inline constexpr int kKitDrawings = 3;
inline constexpr int kKitSheetWidth = kKitWidth * kKitDrawings;

// The marker colours of the sheet.
inline constexpr Rgb kRedMarker{255, 0, 0};
inline constexpr Rgb kBlueMarker{0, 0, 255};
inline constexpr Rgb kShortsMarker{51, 136, 0};
inline constexpr Rgb kSocksMarker{255, 255, 0};

// Decodes a kit sheet from any Windows bitmap the picture reader takes
// (DecodeBmp: paint programs save a sheet of few colours with fewer bits, or
// with bit fields or RLE), 81 pixels wide and at least 36 high. The marker
// rules judge each pixel's colour, whatever form stored it; in a 16-bit
// sheet a colour as near a marker as 16 bits can hold it is that marker.
// Anything else is
// refused with the reason. The error's path is empty.
Expected<RgbImage> DecodeKitSheet(const Bytes& file);

Expected<RgbImage> ReadKitSheet(const std::filesystem::path& path);

// The four colours of one kit.
struct KitColours {
  Rgb first, second, shorts, socks;
};

// The colour of a kit colour byte; a byte beyond the palette draws as its
// first colour, grey.
Rgb KitColourOf(std::uint8_t paletteIndex);

// One kit drawn from the sheet: the drawing of the style (styles 0 and 1 the
// first, 2 the second, 3 the third) with every marker-coloured pixel painted
// in the kit colour its style gives that marker. Each pixel is judged by its
// own sheet colour, so a kit colour equal to a marker colour is never painted
// over again. A style above 3 draws as style 0, a shirt of one colour.
// Throws std::invalid_argument for a sheet smaller than 81 x 36.
RgbImage DrawKit(const RgbImage& sheet, int style, const KitColours& colours);

}  // namespace drib
