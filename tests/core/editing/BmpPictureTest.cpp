// The picture reader of logos and the kit sheet: every form paint programs
// write, the escapes of RLE data, and refusals that say what works.
#include "core/editing/BmpPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/editing/KitPalette.h"
#include "core/editing/KitSheet.h"
#include "support/BmpVariants.h"

namespace drib {
namespace {

using testing::BmpVariant;
using testing::EncodeBmpVariant;
using testing::PaintProgramBmpVariants;

// A small logo of as many colours as the variant's palette holds, different
// in every row and column so a flipped or shifted picture shows.
RgbImage Logo(int bits) {
  // Eight distinct colours. A 1-bit form takes only the first two, white and black.
  const std::vector<Rgb> colours = {{255, 255, 255}, {0, 0, 0},     {200, 16, 46},  {0, 82, 147},
                                    {255, 205, 0},   {0, 122, 51},  {120, 120, 120}, {90, 40, 10}};
  // Eight colours fit the palettes of the 4-bit and wider forms; a 1-bit palette holds two.
  const std::size_t used = bits == 1 ? 2 : colours.size();
  RgbImage logo(13, 7);
  for (int y = 0; y < logo.height; ++y)
    for (int x = 0; x < logo.width; ++x)
      logo.at(x, y) = colours[static_cast<std::size_t>(x * x + 3 * y + (x > 9 ? 1 : 0)) % used];
  // A run long enough for the run-length forms to repeat a value.
  for (int x = 2; x < 11; ++x) logo.at(x, 3) = colours[1];
  return logo;
}

// Compares each channel within the tolerance and stops at the first pixel outside it, naming it.
// ASSERT returns only from this helper, so the calling test goes on to its next case.
void ExpectNear(const RgbImage& actual, const RgbImage& expected, int tolerance, const std::string& what) {
  ASSERT_EQ(actual.width, expected.width) << what;
  ASSERT_EQ(actual.height, expected.height) << what;
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x) {
      const Rgb a = actual.at(x, y), e = expected.at(x, y);
      ASSERT_TRUE(std::abs(a.red - e.red) <= tolerance && std::abs(a.green - e.green) <= tolerance &&
                  std::abs(a.blue - e.blue) <= tolerance)
          << what << ": pixel " << x << "," << y << " is " << a.red << "," << a.green << "," << a.blue;
    }
}

TEST(BmpPicture, ReadsEveryFormPaintProgramsWrite) {
  for (const BmpVariant& variant : PaintProgramBmpVariants()) {
    const RgbImage logo = Logo(variant.bits);
    std::vector<std::uint8_t> alpha;
    // Every third pixel (i = 0, 3, 6, ...) is fully transparent and the rest are opaque, so alpha
    // that is dropped or shifted shows.
    for (int i = 0; i < logo.width * logo.height; ++i) alpha.push_back(static_cast<std::uint8_t>(i % 3 ? 255 : 0));
    const Expected<BmpPicture> picture = DecodeBmp(EncodeBmpVariant(logo, variant, alpha));
    ASSERT_TRUE(picture) << variant.name << ": " << picture.error().reason;
    ExpectNear(picture.value().colours, logo, testing::ChannelTolerance(variant), variant.name);
    // A nonzero fourth mask marks a form that stores alpha. Every other form must come back with
    // no alpha at all.
    if (variant.masks[3] != 0) EXPECT_EQ(picture.value().alpha, alpha) << variant.name;
    else EXPECT_TRUE(picture.value().alpha.empty()) << variant.name;
  }
}

// A kit sheet in any of those forms draws the same kits: the markers are
// found in every pixel's colour, also where 16 bits stored them only nearly.
TEST(BmpPicture, EveryFormServesAsKitSheet) {
  // A white sheet with the four markers at (3 + m, 5 + 7m) in each drawing, one skin pixel, and a
  // black pixel whose column differs per drawing.
  RgbImage sheet(kKitSheetWidth, kKitHeight, {255, 255, 255});
  const Rgb markers[] = {kRedMarker, kBlueMarker, kShortsMarker, kSocksMarker};
  for (int d = 0; d < kKitDrawings; ++d) {
    for (int m = 0; m < 4; ++m) sheet.at(kKitWidth * d + 3 + m, 5 + 7 * m) = markers[m];
    sheet.at(kKitWidth * d + 20, 2) = {255, 204, 153};
    sheet.at(kKitWidth * d + d, 0) = {0, 0, 0};
  }
  const KitColours colours{KitPalette[3], KitPalette[6], KitPalette[7], KitPalette[0]};
  for (const BmpVariant& variant : PaintProgramBmpVariants()) {
    if (variant.bits == 1) continue;  // two colours hold no kit sheet
    const Expected<RgbImage> decoded = DecodeKitSheet(EncodeBmpVariant(sheet, variant));
    ASSERT_TRUE(decoded) << variant.name << ": " << decoded.error().reason;
    ExpectNear(decoded.value(), sheet, testing::ChannelTolerance(variant), variant.name);
    // All four styles are checked, but only at the marker pixels, which are where painting takes
    // place.
    for (int style = 0; style < 4; ++style) {
      const RgbImage kit = DrawKit(decoded.value(), style, colours);
      const RgbImage expected = DrawKit(sheet, style, colours);
      for (int m = 0; m < 4; ++m)
        EXPECT_EQ(kit.at(3 + m, 5 + 7 * m), expected.at(3 + m, 5 + 7 * m)) << variant.name << " style " << style;
    }
  }
}

// RLE8 data of a 4 x 3 picture written by hand, palette white, black, red.
Bytes Rle8(const Bytes& data) {
  // The file header has its size and reserved fields at 0 and a pixel offset of 66. The 40-byte
  // information header follows: width 4, height 3, one plane, 8 bits and compression 1, which is
  // RLE8.
  Bytes file{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 14 + 40 + 12, 0, 0, 0, 40, 0, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0, 1, 0, 8, 0, 1,
             0, 0, 0};
  // Zero-fills the rest of the information header up to byte 54, leaving only the colours-used
  // field to set.
  file.resize(14 + 40, 0);
  file[46] = 3;  // colours used
  // Entries are stored blue, green, red, 0: index 0 is white, 1 black and 2 red.
  for (std::uint8_t c : {255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 255, 0}) file.push_back(c);
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

TEST(BmpPicture, FollowsTheEscapesOfRunLengthData) {
  constexpr Rgb W{255, 255, 255}, B{0, 0, 0}, R{255, 0, 0};
  struct Case {
    const char* what;
    Bytes data;
    std::vector<Rgb> rowsFromTheTop;
  };
  // In the first case, 4 black fill the bottom row and 0 0 ends it; 2 red and 2 black fill the
  // middle row; one red starts the top row and 0 1 ends the bitmap. Pixels no code reaches stay
  // index 0, white. 0 n copies n indices, padding an odd count to a word, and 0 2 dx dy moves
  // right dx and up dy.
  const Case cases[] = {
      {"runs and row ends", {4, 1, 0, 0, 2, 2, 2, 1, 0, 0, 1, 2, 0, 1}, {R, W, W, W, R, R, B, B, B, B, B, B}},
      {"an odd stretch padded to a word", {0, 3, 1, 2, 1, 0, 1, 0, 0, 0, 0, 1}, {W, W, W, W, W, W, W, W, B, R, B, W}},
      {"a move skips pixels, which keep the first colour", {1, 1, 0, 2, 2, 1, 1, 2, 0, 1},
       {W, W, W, W, W, W, W, R, B, W, W, W}},
      {"a run past the row's end is cut there", {9, 2, 0, 0, 0, 1}, {W, W, W, W, W, W, W, W, R, R, R, R}},
  };
  for (const Case& c : cases) {
    const Expected<BmpPicture> picture = DecodeBmp(Rle8(c.data));
    ASSERT_TRUE(picture) << c.what << ": " << picture.error().reason;
    EXPECT_EQ(picture.value().colours.pixels, c.rowsFromTheTop) << c.what;
  }
  // Data that stops inside a run, an absolute stretch or a move is refused as cut off. So is an
  // empty file, and so is data that ends with rows still unfilled and no end-of-bitmap code, as in
  // the first case.
  for (const Bytes& cut : {Bytes{4, 1, 0, 0}, Bytes{0, 5, 1, 1}, Bytes{0, 2, 1}, Bytes{}}) {
    const Expected<BmpPicture> picture = DecodeBmp(Rle8(cut));
    ASSERT_FALSE(picture);
    EXPECT_EQ(picture.error().reason, "The bitmap's pixels are cut off.");
  }
}

// Overwrites four bytes in place, little-endian; the offset plus 4 must lie inside the file.
void SetU32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// RLE data of a picture of any size, palette white, black, red.
Bytes RleFile(std::uint32_t width, std::uint32_t height, int bits, const Bytes& data) {
  // Keeps Rle8's three-colour palette and replaces width, height and depth. It sets compression to
  // 2 (RLE4) for 4 bits and to 1 (RLE8) otherwise.
  Bytes file = Rle8(data);
  SetU32(file, 18, width);
  SetU32(file, 22, height);
  file[28] = static_cast<std::uint8_t>(bits);
  SetU32(file, 30, bits == 4 ? 2 : 1);
  return file;
}

// Repeats a code pair the given number of times, then appends the end-of-bitmap code 0 1 unless
// another end is given.
Bytes Repeated(const Bytes& unit, std::size_t times, const Bytes& end = {0, 1}) {
  Bytes data;
  for (std::size_t i = 0; i < times; ++i) data.insert(data.end(), unit.begin(), unit.end());
  data.insert(data.end(), end.begin(), end.end());
  return data;
}

// Runs and moves may not go past the picture's last pixel: such a file is
// damaged or hostile (a small logo of endless runs), and is refused.
TEST(BmpPicture, RefusesRunLengthDataThatOverrunsThePicture) {
  // Each case first reaches the last row, by two end-of-line codes or a move, and then writes or
  // moves past its end. A run that the escapes test cuts at the end of a lower row is refused on
  // the last row. In the 1 x 1 files the first run fills the only pixel and the next one overruns.
  const struct {
    const char* what;
    Bytes file;
  } cases[] = {
      {"RLE8: a run past the end of the last row", RleFile(4, 3, 8, {0, 0, 0, 0, 5, 1, 0, 1})},
      {"RLE8: stored pixels past the end of the last row", RleFile(4, 3, 8, {0, 0, 0, 0, 0, 5, 1, 1, 1, 1, 1, 0, 0, 1})},
      {"RLE8: a move beyond the last row", RleFile(4, 3, 8, {0, 2, 0, 3, 0, 1})},
      {"RLE8: a move right beyond the row's end", RleFile(4, 3, 8, {0, 2, 5, 0, 0, 1})},
      {"RLE8: a run after a move to the last pixel", RleFile(4, 3, 8, {0, 2, 3, 2, 2, 1, 0, 1})},
      {"RLE4: a run past the end of the last row", RleFile(4, 3, 4, {0, 0, 0, 0, 6, 0x12, 0, 1})},
      {"RLE4: stored pixels past the end of the last row",
       RleFile(4, 3, 4, {0, 0, 0, 0, 0, 5, 0x12, 0x12, 0x10, 0, 0, 1})},
      {"RLE4: a move beyond the last row", RleFile(4, 3, 4, {0, 2, 1, 3, 0, 1})},
      {"1 x 1: many runs of one pixel", RleFile(1, 1, 8, Repeated({1, 2}, 5000))},
      {"1 x 1: many long runs", RleFile(1, 1, 8, Repeated({255, 2}, 5000))},
      {"1 x 1 RLE4: many runs", RleFile(1, 1, 4, Repeated({2, 0x21}, 5000))},
  };
  for (const auto& c : cases) {
    const Expected<BmpPicture> picture = DecodeBmp(c.file);
    ASSERT_FALSE(picture) << c.what;
    // Every overrun gets this one message, which differs from the cut-off message for data that
    // ends too soon.
    EXPECT_EQ(picture.error().reason, "The bitmap's compressed pixels run past the end of its picture.") << c.what;
  }
}

// The end of the last row is the end of the picture: what follows it is not read.
TEST(BmpPicture, RunLengthDecodingStopsAtTheEndOfTheLastRow) {
  constexpr Rgb W{255, 255, 255}, B{0, 0, 0}, R{255, 0, 0};
  // Two full rows, then a last row of 2 black and 2 red, end at 0 0. The 9 9 9 after them is never
  // read.
  const Expected<BmpPicture> full = DecodeBmp(RleFile(4, 3, 8, {4, 1, 0, 0, 4, 2, 0, 0, 2, 1, 2, 2, 0, 0, 9, 9, 9}));
  ASSERT_TRUE(full) << full.error().reason;
  EXPECT_EQ(full.value().colours.pixels, (std::vector<Rgb>{B, B, R, R, R, R, R, R, B, B, B, B}));
  // One red fills the 1 x 1 picture and 0 0 ends its only row, so the 5000 long runs after it are
  // not read. In the refused 1 x 1 cases the runs follow with no end-of-line between them.
  Bytes endless = {1, 2, 0, 0};
  const Bytes runs = Repeated({255, 2}, 5000);
  endless.insert(endless.end(), runs.begin(), runs.end());
  const Expected<BmpPicture> tiny = DecodeBmp(RleFile(1, 1, 8, endless));
  ASSERT_TRUE(tiny) << tiny.error().reason;
  EXPECT_EQ(tiny.value().colours.pixels, std::vector<Rgb>{R});
  // On a 2 x 1 picture, 0 1 ends the bitmap after one black pixel, so the trailing run is ignored
  // and the second pixel stays white.
  const Expected<BmpPicture> marked = DecodeBmp(RleFile(2, 1, 8, {1, 1, 0, 1, 255, 2}));
  ASSERT_TRUE(marked) << marked.error().reason;
  EXPECT_EQ(marked.value().colours.pixels, (std::vector<Rgb>{B, W}));
}

TEST(BmpPicture, RefusesWhatItCannotReadAndSaysWhatWorks) {
  // The first variant's 24-bit encoding is the base, and each case damages one field of it.
  const BmpVariant plain = PaintProgramBmpVariants()[0];
  const Bytes good = EncodeBmpVariant(Logo(24), plain);
  ASSERT_TRUE(DecodeBmp(good));
  struct Case {
    const char* what;
    void (*damage)(Bytes&);
    std::string reason;
  };
  // Only refusals about the picture's format append this advice; damaged structure gets a plain
  // reason.
  const std::string works = "; save it as a 24-bit or 8-bit BMP.";
  // Compressions 4 and 5 hold embedded JPEG and PNG. Codes 1, 2 and 3 are refused only because of
  // the 24-bit depth, and 11 is named in its message. The 65536 x 65536 claim gets the limit
  // message rather than a cut-off one, though the file holds only 13 x 7 pixels.
  const Case cases[] = {
      {"JPEG inside", [](Bytes& f) { SetU32(f, 30, 4); }, "The bitmap holds a JPEG picture, which the editor cannot read" + works},
      {"PNG inside", [](Bytes& f) { SetU32(f, 30, 5); }, "The bitmap holds a PNG picture, which the editor cannot read" + works},
      {"2 bits", [](Bytes& f) { f[28] = 2; }, "The bitmap has 2 bits per pixel, which the editor cannot read" + works},
      {"64 bits", [](Bytes& f) { f[28] = 64; }, "The bitmap has 64 bits per pixel, which the editor cannot read" + works},
      {"RLE8 at 24 bits", [](Bytes& f) { SetU32(f, 30, 1); }, "The bitmap is RLE8-compressed but has 24 bits per pixel" + works},
      {"RLE4 at 24 bits", [](Bytes& f) { SetU32(f, 30, 2); }, "The bitmap is RLE4-compressed but has 24 bits per pixel" + works},
      {"bit fields at 24 bits", [](Bytes& f) { SetU32(f, 30, 3); }, "The bitmap has bit fields at 24 bits per pixel" + works},
      {"an unknown method", [](Bytes& f) { SetU32(f, 30, 11); },
       "The bitmap is compressed in a way the editor cannot read (method 11)" + works},
      {"a header of 20 bytes", [](Bytes& f) { SetU32(f, 14, 20); }, "The bitmap's information header is too short."},
      {"a huge claim", [](Bytes& f) { SetU32(f, 18, 65536); SetU32(f, 22, 65536); },
       "The bitmap claims 65536 x 65536 pixels, more than the editor reads (4194304)."},
      {"no width", [](Bytes& f) { SetU32(f, 18, 0); }, "The bitmap has no pixels."},
      {"bit fields cut off", [](Bytes& f) { SetU32(f, 30, 3); f[28] = 32; f.resize(60); }, "The bitmap's bit fields are cut off."},
  };
  for (const Case& c : cases) {
    Bytes file = good;
    c.damage(file);
    const Expected<BmpPicture> picture = DecodeBmp(file);
    ASSERT_FALSE(picture) << c.what;
    EXPECT_EQ(picture.error().reason, c.reason) << c.what;
  }
}

// Every byte of each form's headers set to a few telling values: read or
// refused, never read beyond the file (run under a sanitizer to see).
TEST(BmpPicture, AnyDamagedHeaderIsReadOrRefused) {
  for (const BmpVariant& variant : PaintProgramBmpVariants()) {
    const Bytes good = EncodeBmpVariant(Logo(variant.bits), variant);
    // Covers the file header, the information header of the variant's size, and 16 bytes beyond it
    // where the palette or masks begin, never passing the file's end.
    for (std::size_t at = 0; at < std::min<std::size_t>(good.size(), 14 + variant.headerSize + 16); ++at)
      for (std::uint8_t value : {0x00, 0x01, 0x04, 0x7F, 0x80, 0xFF}) {
        Bytes file = good;
        file[at] = value;
        const Expected<BmpPicture> picture = DecodeBmp(file);
        if (picture) {
          // Only accepted files are checked: whatever the damaged width or height, their pixel
          // count must stay within kMaxBmpPixels.
          EXPECT_LE(static_cast<std::uint64_t>(picture.value().colours.pixels.size()), kMaxBmpPixels);
        }
      }
  }
}

}  // namespace
}  // namespace drib
