// The kit sheet: reading it from bitmaps of every usual depth, refusing what
// is not a sheet, and painting the kits by the marker colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/editing/KitPalette.h"
#include "core/editing/KitSheet.h"

namespace drib {
namespace {

constexpr Rgb kOutline{0, 0, 0};
constexpr Rgb kSkin{255, 204, 153};
constexpr Rgb kWhite{255, 255, 255};

// Where the fixture sheet has its marked pixels, in each of the three drawings.
constexpr int kRedX = 3, kRedY = 5;
constexpr int kBlueX = 10, kBlueY = 6;
constexpr int kShortsX = 12, kShortsY = 20;
constexpr int kSocksX = 13, kSocksY = 30;

// A sheet whose three drawings differ outside the markers, so a test can tell
// which drawing was used.
RgbImage FixtureSheet() {
  // The drawings sit side by side, each kKitWidth columns wide, starting at kKitWidth * d.
  RgbImage sheet(kKitSheetWidth, kKitHeight, kWhite);
  for (int d = 0; d < kKitDrawings; ++d) {
    const int left = kKitWidth * d;
    sheet.at(left + kRedX, kRedY) = kRedMarker;
    sheet.at(left + kBlueX, kBlueY) = kBlueMarker;
    sheet.at(left + kShortsX, kShortsY) = kShortsMarker;
    sheet.at(left + kSocksX, kSocksY) = kSocksMarker;
    sheet.at(left + d, 0) = kOutline;  // the drawing's mark
    // The skin pixel is the same in each drawing; only the black mark at column d tells the
    // drawings apart.
    sheet.at(left + 20, 2) = kSkin;
  }
  return sheet;
}

// Appends little-endian, low byte first; bits above 16 are dropped.
void PutU16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutU32(Bytes& b, std::uint32_t v) {
  // Low 16 bits first, so the four bytes come out little-endian.
  PutU16(b, v & 0xFFFF);
  PutU16(b, v >> 16);
}
void SetU32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Byte offsets of the BMP header fields that the damage cases overwrite.
constexpr std::size_t kPixelOffsetField = 10, kHeightField = 22, kBitsField = 28, kCompressionField = 30,
                      kColorsUsedField = 46;

// The image as an uncompressed bitmap of `bits` per pixel, rows bottom-up and
// padded to 4 bytes; paletted depths get the image's colours as palette.
Bytes EncodeSheet(const RgbImage& image, int bits, bool topDown = false) {
  // The palette lists colours in order of first appearance, scanning rows from the top. The 24-
  // and 32-bit forms get none.
  std::vector<Rgb> palette;
  if (bits <= 8)
    for (const Rgb& c : image.pixels)
      if (std::find(palette.begin(), palette.end(), c) == palette.end()) palette.push_back(c);
  // Bits per row rounded up to a 32-bit word, in bytes: 81 pixels at 4 bits are 324 bits, and (324
  // + 31) / 32 = 11 words, 44 bytes.
  const std::size_t stride = (static_cast<std::size_t>(image.width) * bits + 31) / 32 * 4;
  const std::size_t pixelOffset = 14 + 40 + palette.size() * 4;
  Bytes file{'B', 'M'};
  // The file size, a reserved zero and the pixel offset complete the 14-byte file header.
  PutU32(file, static_cast<std::uint32_t>(pixelOffset + stride * image.height));
  PutU32(file, 0);
  PutU32(file, static_cast<std::uint32_t>(pixelOffset));
  PutU32(file, 40);
  PutU32(file, static_cast<std::uint32_t>(image.width));
  // A negative height marks top-down row order.
  PutU32(file, static_cast<std::uint32_t>(topDown ? -image.height : image.height));
  PutU16(file, 1);
  PutU16(file, static_cast<std::uint32_t>(bits));
  // Compression 0, then the pixel byte count, the two resolution fields, the colours-used count
  // and an important-colours count of 0.
  PutU32(file, 0);
  PutU32(file, static_cast<std::uint32_t>(stride * image.height));
  PutU32(file, 2835);
  PutU32(file, 2835);
  PutU32(file, static_cast<std::uint32_t>(palette.size()));
  PutU32(file, 0);
  for (const Rgb& c : palette) {
    file.push_back(static_cast<std::uint8_t>(c.blue));
    file.push_back(static_cast<std::uint8_t>(c.green));
    file.push_back(static_cast<std::uint8_t>(c.red));
    file.push_back(0);
  }
  for (int row = 0; row < image.height; ++row) {
    // Writes rows from the top when topDown is set, otherwise from the bottom row up.
    const int y = topDown ? row : image.height - 1 - row;
    Bytes line(stride, 0);
    for (int x = 0; x < image.width; ++x) {
      const Rgb c = image.at(x, y);
      if (bits <= 8) {
        const auto index = static_cast<unsigned>(std::find(palette.begin(), palette.end(), c) - palette.begin());
        const std::size_t bit = static_cast<std::size_t>(x) * bits;
        // Packs indices from the high bits of each byte. At 4 bits, x = 0 shifts by 4 into the
        // high nibble and x = 1 by 0 into the low one; at 1 bit, x = 3 shifts by 4.
        line[bit / 8] |= static_cast<std::uint8_t>(index << (8 - bits - bit % 8));
      } else {
        // Stored blue, green, red; at 32 bits the fourth byte of each pixel stays 0.
        const std::size_t at = static_cast<std::size_t>(x) * (bits / 8);
        line[at] = static_cast<std::uint8_t>(c.blue);
        line[at + 1] = static_cast<std::uint8_t>(c.green);
        line[at + 2] = static_cast<std::uint8_t>(c.red);
      }
    }
    file.insert(file.end(), line.begin(), line.end());
  }
  return file;
}

// An exact comparison that stops at the first differing pixel and names it.
void ExpectSameImage(const RgbImage& actual, const RgbImage& expected) {
  ASSERT_EQ(actual.width, expected.width);
  ASSERT_EQ(actual.height, expected.height);
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x)
      ASSERT_EQ(actual.at(x, y), expected.at(x, y)) << "pixel " << x << "," << y;
}

// The parameter is the bit depth of the encoded sheet.
class KitSheetDepths : public ::testing::TestWithParam<int> {};

TEST_P(KitSheetDepths, DecodeToTheSameColoursWhateverTheDepth) {
  const RgbImage sheet = FixtureSheet();
  const Expected<RgbImage> decoded = DecodeKitSheet(EncodeSheet(sheet, GetParam()));
  ASSERT_TRUE(decoded) << decoded.error().reason;
  ExpectSameImage(decoded.value(), sheet);
}

// 4 bits: rows of 40.5 bytes padded to 44; 24 bits: 243 padded to 244;
// 8 bits: 81 padded to 84; 1 bit needs a two-colour sheet (below).
INSTANTIATE_TEST_SUITE_P(Depths, KitSheetDepths, ::testing::Values(4, 8, 24, 32));

TEST(KitSheet, DecodesATwoColourSheetOfOneBitAndATopDownSheet) {
  RgbImage twoColours(kKitSheetWidth, kKitHeight, kWhite);
  // Red marks on every third column, at rows that cycle with x, so the sheet holds only white and
  // red and fits 1 bit.
  for (int x = 0; x < kKitSheetWidth; x += 3) twoColours.at(x, x % kKitHeight) = kRedMarker;
  twoColours.at(80, 35) = kRedMarker;
  const Expected<RgbImage> oneBit = DecodeKitSheet(EncodeSheet(twoColours, 1));
  ASSERT_TRUE(oneBit) << oneBit.error().reason;
  ExpectSameImage(oneBit.value(), twoColours);

  // An 8-bit top-down encoding must decode to the same image as the bottom-up one.
  const Expected<RgbImage> topDown = DecodeKitSheet(EncodeSheet(FixtureSheet(), 8, true));
  ASSERT_TRUE(topDown) << topDown.error().reason;
  ExpectSameImage(topDown.value(), FixtureSheet());
}

TEST(KitSheet, TheSuppliedSheetIsAKitSheetWithEveryMarker) {
  // DRIB_RESOURCES is a macro giving the resources folder in which the supplied sheet lies.
  const Expected<RgbImage> sheet = ReadKitSheet(std::filesystem::path(DRIB_RESOURCES) / "kitsO.bmp");
  ASSERT_TRUE(sheet) << sheet.error().reason;
  for (int d = 0; d < kKitDrawings; ++d) {
    // Colours are kept as (red, green, blue) tuples, which std::set can order.
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < kKitHeight; ++y)
      for (int x = 0; x < kKitWidth; ++x) {
        const Rgb c = sheet.value().at(kKitWidth * d + x, y);
        colours.insert({c.red, c.green, c.blue});
      }
    for (Rgb marker : {kRedMarker, kBlueMarker, kShortsMarker, kSocksMarker})
      EXPECT_TRUE(colours.count({marker.red, marker.green, marker.blue})) << "drawing " << d;
  }
}

struct Damage {
  const char* what;
  void (*apply)(Bytes&);
  const char* reasonPart;
};

// Each entry damages a good 8-bit sheet and gives a fragment of the expected reason. A wrong width
// or height asks for the required size either way. A height of 0x7FFFFFFF exceeds the pixel limit,
// while 0x80000000, the most negative height, counts as no pixels. A pixel offset just under 2^32
// reports cut-off pixels. Two colours fail because the sheet's pixels use seven.
const Damage kDamages[] = {
    {"empty file", [](Bytes& f) { f.clear(); }, "not a Windows bitmap"},
    {"not a bitmap", [](Bytes& f) { f[0] = 'X'; }, "not a Windows bitmap"},
    {"header cut off", [](Bytes& f) { f.resize(30); }, "not a Windows bitmap"},
    {"80 pixels wide", [](Bytes& f) { SetU32(f, 18, 80); }, "81 pixels wide"},
    {"35 pixels high", [](Bytes& f) { SetU32(f, kHeightField, 35); }, "81 pixels wide"},
    {"2 bits per pixel", [](Bytes& f) { f[kBitsField] = 2; }, "save it as a 24-bit or 8-bit BMP"},
    {"a PNG inside", [](Bytes& f) { SetU32(f, kCompressionField, 5); }, "holds a PNG picture"},
    {"last row cut off", [](Bytes& f) { f.resize(f.size() - 10); }, "pixels are cut off"},
    {"huge height", [](Bytes& f) { SetU32(f, kHeightField, 0x7FFFFFFF); }, "more than the editor reads"},
    {"most negative height", [](Bytes& f) { SetU32(f, kHeightField, 0x80000000u); }, "no pixels"},
    {"pixels beyond the end", [](Bytes& f) { SetU32(f, kPixelOffsetField, 0xFFFFFFF0u); }, "pixels are cut off"},
    {"palette cut off", [](Bytes& f) { SetU32(f, kColorsUsedField, 256); f.resize(200); }, "palette is cut off"},
    {"palette too long", [](Bytes& f) { SetU32(f, kColorsUsedField, 257); }, "palette is longer"},
    {"pixel beyond palette", [](Bytes& f) { SetU32(f, kColorsUsedField, 2); }, "beyond its palette"},
};

TEST(KitSheet, RefusesWhatIsNoSheetWithTheReason) {
  const Bytes good = EncodeSheet(FixtureSheet(), 8);
  ASSERT_TRUE(DecodeKitSheet(good));
  for (const Damage& damage : kDamages) {
    Bytes file = good;
    damage.apply(file);
    const Expected<RgbImage> decoded = DecodeKitSheet(file);
    ASSERT_FALSE(decoded) << damage.what;
    EXPECT_NE(decoded.error().reason.find(damage.reasonPart), std::string::npos)
        << damage.what << ": " << decoded.error().reason;
  }
}

// Every header byte set to each of a few telling values: the sheet is read
// or refused, never read beyond the file (run under a sanitizer to see).
TEST(KitSheet, AnyDamagedHeaderIsReadOrRefused) {
  for (int bits : {4, 8, 24}) {
    const Bytes good = EncodeSheet(FixtureSheet(), bits);
    // Covers the 54 header bytes and the 16 bytes after them, which are palette entries at 4 and 8
    // bits and pixels at 24.
    for (std::size_t at = 0; at < 54 + 16; ++at)
      for (std::uint8_t value : {0x00, 0x01, 0x04, 0x7F, 0x80, 0xFF}) {
        Bytes file = good;
        file[at] = value;
        const Expected<RgbImage> decoded = DecodeKitSheet(file);
        if (decoded) {
          // An accepted sheet must keep the fixed width; the test lets a damaged height make it
          // taller but never shorter than kKitHeight.
          EXPECT_EQ(decoded.value().width, kKitSheetWidth);
          EXPECT_GE(decoded.value().height, kKitHeight);
        }
      }
  }
}

TEST(KitSheet, AMissingFileIsRefusedWithItsPath) {
  // The refusal of a file that cannot be opened names the file in its path field.
  const Expected<RgbImage> sheet = ReadKitSheet("/nonexistent-folder/kitsO.bmp");
  ASSERT_FALSE(sheet);
  EXPECT_NE(sheet.error().path.find("kitsO.bmp"), std::string::npos);
}

// Palette indices of the kits below.
constexpr int kGrey = 0, kBlack = 2, kOrange = 3, kRed = 4, kBlue = 5, kBrown = 6, kGreen = 8, kYellow = 9;

// Builds KitColours from four palette indices through KitColourOf, in the order first, second,
// shorts, socks.
KitColours Colours(int first, int second, int shorts, int socks) {
  return {KitColourOf(first), KitColourOf(second), KitColourOf(shorts), KitColourOf(socks)};
}

struct KitCase {
  int style;
  int drawing;
  Rgb redMarked, blueMarked;
};

TEST(DrawKit, PaintsEachMarkerByTheStyleFromItsDrawing) {
  const RgbImage sheet = FixtureSheet();
  const KitColours colours = Colours(kOrange, kBrown, kBlack, kGrey);
  const Rgb first = KitPalette[kOrange], second = KitPalette[kBrown];
  // Style 0 paints both shirt markers in the first colour. Style 1 paints red second and blue
  // first, style 2 red first and blue second, and style 3 red second and blue first. Each style
  // takes its own drawing. Styles above 3 fall back to drawing 0 in the first colour.
  const KitCase cases[] = {
      {0, 0, first, first},
      {1, 0, second, first},
      {2, 1, first, second},
      {3, 2, second, first},
      {4, 0, first, first},    // beyond the styles: a one-colour shirt
      {255, 0, first, first},
  };
  for (const KitCase& c : cases) {
    SCOPED_TRACE("style " + std::to_string(c.style));
    const RgbImage kit = DrawKit(sheet, c.style, colours);
    ASSERT_EQ(kit.width, kKitWidth);
    ASSERT_EQ(kit.height, kKitHeight);
    // Expected kit: the chosen drawing's columns copied, with the four marked pixels replaced.
    // Shorts and socks markers always take the shorts and socks colours.
    RgbImage expected(kKitWidth, kKitHeight);
    for (int y = 0; y < kKitHeight; ++y)
      for (int x = 0; x < kKitWidth; ++x) expected.at(x, y) = sheet.at(kKitWidth * c.drawing + x, y);
    expected.at(kRedX, kRedY) = c.redMarked;
    expected.at(kBlueX, kBlueY) = c.blueMarked;
    expected.at(kShortsX, kShortsY) = KitPalette[kBlack];
    expected.at(kSocksX, kSocksY) = KitPalette[kGrey];
    ExpectSameImage(kit, expected);
  }
}

TEST(DrawKit, AKitColourEqualToAMarkerIsNotPaintedOverAgain) {
  const RgbImage sheet = FixtureSheet();
  // Style 2 swaps the shirt markers, and shorts and socks swap theirs.
  const RgbImage swapped = DrawKit(sheet, 2, Colours(kBlue, kRed, kYellow, kGreen));
  EXPECT_EQ(swapped.at(kRedX, kRedY), kBlueMarker);
  EXPECT_EQ(swapped.at(kBlueX, kBlueY), kRedMarker);
  EXPECT_EQ(swapped.at(kShortsX, kShortsY), kSocksMarker);
  EXPECT_EQ(swapped.at(kSocksX, kSocksY), kShortsMarker);
  // Style 1 with first blue and second red keeps the sheet's own colours.
  const RgbImage same = DrawKit(sheet, 1, Colours(kBlue, kRed, kGreen, kYellow));
  RgbImage firstDrawing(kKitWidth, kKitHeight);
  for (int y = 0; y < kKitHeight; ++y)
    for (int x = 0; x < kKitWidth; ++x) firstDrawing.at(x, y) = sheet.at(x, y);
  ExpectSameImage(same, firstDrawing);
}

TEST(DrawKit, ColourBytesBeyondThePaletteDrawGrey) {
  // Bytes 0 to 9 map to their palette entries, and any larger byte maps to entry 0, grey.
  EXPECT_EQ(KitColourOf(9), KitPalette[9]);
  EXPECT_EQ(KitColourOf(10), KitPalette[0]);
  EXPECT_EQ(KitColourOf(255), KitPalette[0]);
}

TEST(DrawKit, RefusesASheetTooSmallToHoldTheDrawings) {
  // 80 columns fall short of the sheet's width, and an empty image holds no drawing at all.
  EXPECT_THROW(DrawKit(RgbImage(80, 36), 0, Colours(0, 0, 0, 0)), std::invalid_argument);
  EXPECT_THROW(DrawKit(RgbImage(), 3, Colours(0, 0, 0, 0)), std::invalid_argument);
}

}  // namespace
}  // namespace drib
