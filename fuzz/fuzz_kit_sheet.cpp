// Kit sheet bitmaps: a sheet is taken whole or refused with the reason; a
// taken sheet has the kit drawings' size, survives being saved again as a
// 24-bit bitmap, and draws every kit style.

#include "FuzzCheck.h"
#include "core/editing/KitSheet.h"

using namespace drib;

namespace {

// Writes the low `bytes` bytes of value, least significant first: 54 with 4 bytes gives 36 00 00
// 00 in hex.
void PutLittleEndian(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The image as an uncompressed bottom-up 24-bit Windows bitmap.
Bytes Bitmap24(const RgbImage& image) {
  // Bitmap rows are padded to a multiple of four bytes: width 5 gives 15 bytes, and (15 + 3) / 4 *
  // 4 = 16.
  const std::uint32_t rowSize = (static_cast<std::uint32_t>(image.width) * 3 + 3) / 4 * 4;
  const std::uint32_t pixelBytes = rowSize * static_cast<std::uint32_t>(image.height);
  Bytes out{'B', 'M'};
  // The file size is the 14-byte file header plus the 40-byte info header (54 in all) plus the
  // pixel rows; the next three fields are reserved, the pixel data's offset and the info header's
  // size.
  PutLittleEndian(out, 54 + pixelBytes, 4);
  PutLittleEndian(out, 0, 4);
  PutLittleEndian(out, 54, 4);
  PutLittleEndian(out, 40, 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(image.width), 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(image.height), 4);
  // One colour plane at 24 bits a pixel.
  PutLittleEndian(out, 1, 2);
  PutLittleEndian(out, 24, 2);
  // Compression, image size, both resolutions and both colour counts: zero compression marks the
  // rows as uncompressed.
  for (int field = 0; field < 6; ++field) PutLittleEndian(out, 0, 4);
  // A positive height means bottom-up, so the last image row is written first.
  for (int y = image.height - 1; y >= 0; --y) {
    const std::size_t rowStart = out.size();
    for (int x = 0; x < image.width; ++x) {
      const Rgb& c = image.at(x, y);
      // Each pixel is stored in blue, green, red order.
      for (int channel : {c.blue, c.green, c.red}) out.push_back(static_cast<std::uint8_t>(channel));
    }
    // Pads the row with zeros up to rowSize.
    out.resize(rowStart + rowSize, 0);
  }
  return out;
}

bool IsMarker(const Rgb& c) { return c == kRedMarker || c == kBlueMarker || c == kShortsMarker || c == kSocksMarker; }

}  // namespace

extern "C" int DRIB_FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
  const Expected<RgbImage> sheet = DecodeKitSheet(Bytes(data, data + size));
  if (!sheet) {
    FUZZ_CHECK(!sheet.error().reason.empty());
    return 0;
  }
  const RgbImage& image = sheet.value();
  FUZZ_CHECK(image.width == kKitSheetWidth && image.height >= kKitHeight);
  FUZZ_CHECK(image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  for (const Rgb& c : image.pixels)
    FUZZ_CHECK(c.red >= 0 && c.red <= 255 && c.green >= 0 && c.green <= 255 && c.blue >= 0 && c.blue <= 255);

  const Expected<RgbImage> again = DecodeKitSheet(Bitmap24(image));
  FUZZ_CHECK(again && again.value().height == image.height && again.value().pixels == image.pixels);

  const KitColours colours{KitColourOf(1), KitColourOf(2), KitColourOf(3), KitColourOf(4)};
  for (int style = 0; style <= 4; ++style) {
    const RgbImage kit = DrawKit(image, style, colours);
    FUZZ_CHECK(kit.width == kKitWidth && kit.height == kKitHeight);
    // Only marker-coloured pixels are painted over.
    const int drawing = style <= 1 || style > 3 ? 0 : style - 1;
    for (int y = 0; y < kKitHeight; ++y)
      for (int x = 0; x < kKitWidth; ++x) {
        // The unpainted pixel is read from the sheet at the same spot within that drawing's
        // columns.
        const Rgb& original = image.at(drawing * kKitWidth + x, y);
        if (!IsMarker(original)) FUZZ_CHECK(kit.at(x, y) == original);
      }
  }
  return 0;
}
