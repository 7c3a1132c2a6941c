/*
 * Checks the 8-bit bitmap codec, which turns a Bmp8 (width, height, palette, one index per pixel)
 * into file bytes with EncodeBmp8 and back with DecodeBmp8. DecodeBmp8 reports failure through
 * Expected with a reason. The tests read header fields at fixed little-endian offsets with U32At
 * and spoil copies of a good file with PutU32At to drive the refusals. Numbered builds images in
 * which every pixel has its own index and palette entry, so any misplaced row or column shows
 * after a round trip. WriteBmp8 and ReadBmp8 are exercised on files in a temporary folder, where
 * read errors carry the file's path.
 */
#include "core/editing/Bmp8.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "support/TempDir.h"

namespace drib {
namespace {

std::uint32_t U32At(const Bytes& bytes, std::size_t offset) {
  // Assembles a little-endian 32-bit value. The top byte is cast to unsigned first, so shifting it
  // by 24 never goes through a signed int.
  return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 | static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

void PutU32At(Bytes& bytes, std::size_t offset, std::uint32_t value) {
  // Little-endian counterpart of U32At: it overwrites four existing bytes, so the vector must
  // already reach offset + 4.
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A picture whose every pixel has its own index, so any mix-up of rows or
// columns shows.
Bmp8 Numbered(int width, int height) {
  Bmp8 image;
  image.width = width;
  image.height = height;
  for (int i = 0; i < width * height; ++i) {
    // Entry i is (i, 2i, 255 - i) after the byte casts wrap, so entry 7 is (7, 14, 248). Images
    // here stay at or below 256 pixels, so every index fits.
    image.palette.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(2 * i), static_cast<std::uint8_t>(255 - i)});
    image.indices.push_back(static_cast<std::uint8_t>(i));
  }
  return image;
}

void ExpectSame(const Bmp8& actual, const Bmp8& expected) {
  EXPECT_EQ(actual.width, expected.width);
  EXPECT_EQ(actual.height, expected.height);
  EXPECT_EQ(actual.palette, expected.palette);
  EXPECT_EQ(actual.indices, expected.indices);
}

TEST(Bmp8, EncodesHeadersPaletteAndPaddedRowsFromTheBottomUp) {
  const Bmp8 image = Numbered(5, 3);
  const Bytes file = EncodeBmp8(image);
  // A 14-byte file header, a 40-byte information header and 15 four-byte palette entries give 114.
  // Each 5-byte row pads to 8, so the three rows add 24, for 138 bytes in all.
  const std::size_t pixelOffset = 14 + 40 + 15 * 4;
  ASSERT_EQ(file.size(), pixelOffset + 3 * 8);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(U32At(file, 2), file.size());
  EXPECT_EQ(U32At(file, 6), 0u);
  EXPECT_EQ(U32At(file, 10), pixelOffset);
  EXPECT_EQ(U32At(file, 14), 40u);
  EXPECT_EQ(U32At(file, 18), 5u);
  EXPECT_EQ(U32At(file, 22), 3u);
  EXPECT_EQ(file[28], 8);
  EXPECT_EQ(U32At(file, 30), 0u);            // uncompressed
  EXPECT_EQ(U32At(file, 34), 3u * 8);        // pixel bytes
  EXPECT_EQ(U32At(file, 46), 15u);           // colours used
  // Entry 7 starts at 54 + 4 * 7 = 82 and holds Numbered's (7, 14, 248) in reverse order.
  EXPECT_EQ(file[54 + 4 * 7 + 0], 255 - 7);  // palette entries are blue, green, red, 0
  EXPECT_EQ(file[54 + 4 * 7 + 1], 14);
  EXPECT_EQ(file[54 + 4 * 7 + 2], 7);
  EXPECT_EQ(file[54 + 4 * 7 + 3], 0);
  // The first stored row is the image's bottom row, indices 10 to 14, followed by three zero pad
  // bytes.
  const Bytes bottomRow(file.begin() + pixelOffset, file.begin() + pixelOffset + 8);
  EXPECT_EQ(bottomRow, (Bytes{10, 11, 12, 13, 14, 0, 0, 0}));
  const Bytes topRow(file.end() - 8, file.end());
  EXPECT_EQ(topRow, (Bytes{0, 1, 2, 3, 4, 0, 0, 0}));
}

TEST(Bmp8, RoundTripsEveryRowPadding) {
  // Widths 1 to 5 need 3, 2, 1, 0 and 3 pad bytes per row. Width 81 needs 3 pad bytes and a
  // 162-entry palette.
  for (int width : {1, 2, 3, 4, 5, 81}) {
    SCOPED_TRACE(width);
    const Bmp8 image = Numbered(width, 2);
    const Expected<Bmp8> decoded = DecodeBmp8(EncodeBmp8(image));
    ASSERT_TRUE(decoded.ok()) << decoded.error().reason;
    ExpectSame(decoded.value(), image);
  }
}

TEST(Bmp8, DecodesAZeroColourCountAsAFullPaletteAndANegativeHeightTopDown) {
  Bmp8 image = Numbered(2, 2);
  // A full 256-entry palette lets a colours-used count of 0 stand for exactly the palette that was
  // written.
  image.palette.resize(256, BmpColor{1, 2, 3});
  Bytes file = EncodeBmp8(image);
  PutU32At(file, 46, 0);
  const std::size_t pixelOffset = U32At(file, 10);
  // Each row is 2 bytes padded to 4, so swapping the first and second 4-byte spans reverses the
  // stored rows. Together with the height of -2 set below, the file describes the same picture
  // top-down.
  std::swap_ranges(file.begin() + pixelOffset, file.begin() + pixelOffset + 4, file.begin() + pixelOffset + 4);
  PutU32At(file, 22, static_cast<std::uint32_t>(-2));

  const Expected<Bmp8> decoded = DecodeBmp8(file);
  ASSERT_TRUE(decoded.ok()) << decoded.error().reason;
  ExpectSame(decoded.value(), image);
}

TEST(Bmp8, RefusesWhatItCannotReadWithAReason) {
  const Bytes good = EncodeBmp8(Numbered(3, 2));
  struct Case {
    const char* name;
    std::function<void(Bytes&)> spoil;
  };
  // Each case spoils one copy of a 3 x 2, six-colour file whose pixels start at 54 + 24 = 78 and
  // fill two 4-byte rows, 86 bytes in all. A colour count of 200 needs 800 palette bytes. A height
  // of 3 needs 12 pixel bytes where only 8 remain. A file of 53 bytes stops one short of the
  // headers.
  const Case cases[] = {
      {"not a bitmap", [](Bytes& f) { f[0] = 'X'; }},
      {"24 bits per pixel", [](Bytes& f) { f[28] = 24; }},
      {"run-length compressed", [](Bytes& f) { PutU32At(f, 30, 1); }},
      {"no width", [](Bytes& f) { PutU32At(f, 18, 0); }},
      {"no height", [](Bytes& f) { PutU32At(f, 22, 0); }},
      {"short information header", [](Bytes& f) { PutU32At(f, 14, 12); }},
      {"palette longer than 256", [](Bytes& f) { PutU32At(f, 46, 257); }},
      {"palette past the end", [](Bytes& f) { PutU32At(f, 46, 200); }},
      {"pixel offset past the end", [](Bytes& f) { PutU32At(f, 10, 5000); }},
      {"height beyond the pixels", [](Bytes& f) { PutU32At(f, 22, 3); }},
      {"empty file", [](Bytes& f) { f.clear(); }},
      {"headers cut off", [](Bytes& f) { f.resize(53); }},
      {"last row cut short", [](Bytes& f) { f.pop_back(); }},
  };
  for (const Case& flaw : cases) {
    SCOPED_TRACE(flaw.name);
    Bytes file = good;
    flaw.spoil(file);
    const Expected<Bmp8> decoded = DecodeBmp8(file);
    ASSERT_FALSE(decoded.ok());
    // Every refusal must carry a non-empty reason.
    EXPECT_FALSE(decoded.error().reason.empty());
  }
}

TEST(Bmp8, RefusesAPixelNamingAColourBeyondThePalette) {
  Bytes file = EncodeBmp8(Numbered(3, 2));
  // Offset + 1 is the second pixel of the stored bottom row.
  file[U32At(file, 10) + 1] = 6;  // the palette has colours 0..5
  const Expected<Bmp8> decoded = DecodeBmp8(file);
  ASSERT_FALSE(decoded.ok());
  EXPECT_NE(decoded.error().reason.find("palette"), std::string::npos);
}

TEST(Bmp8, RefusesToEncodeWhatNoEightBitBitmapHolds) {
  Bmp8 emptyPalette = Numbered(2, 1);
  emptyPalette.palette.clear();
  Bmp8 largePalette = Numbered(2, 1);
  largePalette.palette.resize(257);
  Bmp8 indexBeyond = Numbered(2, 1);
  indexBeyond.indices[1] = 2;
  Bmp8 fewIndices = Numbered(2, 2);
  fewIndices.indices.pop_back();
  Bmp8 noPixels = Numbered(2, 1);
  noPixels.height = 0;
  noPixels.indices.clear();
  // Each image breaks one rule: the palette holds 1 to 256 entries, every index lies inside the
  // palette, there are exactly width x height indices, and there is at least one pixel.
  for (const Bmp8* image : {&emptyPalette, &largePalette, &indexBeyond, &fewIndices, &noPixels})
    EXPECT_THROW(EncodeBmp8(*image), std::invalid_argument);
}

TEST(Bmp8, WritesAndReadsAFileAndNamesTheFileInErrors) {
  testing::TempDir dir;
  const Bmp8 image = Numbered(7, 4);
  // The test requires WriteBmp8's result to test false before it reads the file back.
  ASSERT_FALSE(WriteBmp8(dir / "picture.bmp", image));
  const Expected<Bmp8> read = ReadBmp8(dir / "picture.bmp");
  ASSERT_TRUE(read.ok()) << read.error().reason;
  ExpectSame(read.value(), image);

  // These four bytes open like a bitmap but stop inside the file header, so the read fails and the
  // error names the file.
  testing::WriteBytes(dir / "broken.bmp", {'B', 'M', 1, 2});
  const Expected<Bmp8> broken = ReadBmp8(dir / "broken.bmp");
  ASSERT_FALSE(broken.ok());
  EXPECT_EQ(broken.error().path, (dir / "broken.bmp").string());
  EXPECT_FALSE(ReadBmp8(dir / "missing.bmp").ok());
}

}  // namespace
}  // namespace drib
