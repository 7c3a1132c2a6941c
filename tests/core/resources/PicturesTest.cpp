// The program's own pictures as committed in resources/: their file layout,
// and the parts of each drawing that the windows rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/editing/Bmp8.h"
#include "demo/DemoData.h"
#include "support/TempDir.h"

namespace drib {
namespace {

namespace fs = std::filesystem;

// Every picture is read relative to this folder, whose path comes from the DRIB_RESOURCES macro.
const fs::path kResources = DRIB_RESOURCES;

// Reads little-endian values, low byte first, the way BMP headers store their fields.
std::uint32_t U16At(const Bytes& bytes, std::size_t offset) { return bytes[offset] | bytes[offset + 1] << 8; }
std::uint32_t U32At(const Bytes& bytes, std::size_t offset) {
  return U16At(bytes, offset) | U16At(bytes, offset + 2) << 16;
}

// A load failure is recorded as a test failure and an empty Bmp8 is returned, so the remaining
// checks still run.
Bmp8 Load(const fs::path& relative) {
  const Expected<Bmp8> image = ReadBmp8(kResources / relative);
  if (!image) ADD_FAILURE() << relative << ": " << image.error().reason;
  return image ? image.value() : Bmp8{};
}

// A weighted sum in thousandths (0.299, 0.587, 0.114) that gives 0 to 255.
int Luminance(BmpColor c) { return (299 * c.red + 587 * c.green + 114 * c.blue) / 1000; }

// Lists the general number of every team in every demo file, each of which names one logo file.
std::vector<int> DemoGeneralNumbers() {
  std::vector<int> numbers;
  for (const demo::DemoFileSpec& spec : demo::kDemoFolder)
    for (const TeamRecord& team : demo::MakeTeamFile(spec.countryNumber, spec.teamCount, 1).teams)
      numbers.push_back(team.generalNumber());
  return numbers;
}

struct PictureSize {
  std::string name;
  int width;
  int height;
};

std::vector<PictureSize> AllPictures() {
  std::vector<PictureSize> pictures = {
      {"kitsO.bmp", 81, 36}, {"stars.bmp", 64, 177}, {"faces.bmp", 48, 16}, {"pitch.bmp", 150, 200},
      {"open.bmp", 16, 16},  {"save.bmp", 16, 16},   {"icon.bmp", 32, 32},
  };
  // Adds one 64 x 64 logo for each demo team.
  for (int number : DemoGeneralNumbers()) pictures.push_back({"logos/" + std::to_string(number) + ".bmp", 64, 64});
  return pictures;
}

TEST(Pictures, AreUncompressedEightBitBitmapsWithExactHeaders) {
  for (const PictureSize& picture : AllPictures()) {
    SCOPED_TRACE(picture.name);
    const Bytes file = testing::ReadBytes(kResources / picture.name);
    // 54 bytes are the 14-byte file header plus the 40-byte info header.
    ASSERT_GE(file.size(), 54u);
    // Offset 46 holds the count of colours used, which fixes the palette size and so the pixel
    // offset.
    const std::uint32_t colorsUsed = U32At(file, 46);
    // Rows are padded to a multiple of 4 bytes, so width 81 gives a stride of 84 and width 150
    // gives 152.
    const std::uint32_t stride = (picture.width + 3) / 4 * 4;
    const std::uint32_t pixelOffset = 14 + 40 + 4 * colorsUsed;
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    // In order these are the file size at offset 2, the pixel offset at 10, the info header size
    // at 14, width and height at 18 and 22, bits per pixel at 28, and compression at 30, where 0
    // means none.
    EXPECT_EQ(U32At(file, 2), file.size());
    EXPECT_EQ(U32At(file, 10), pixelOffset);
    EXPECT_EQ(U32At(file, 14), 40u);
    EXPECT_EQ(U32At(file, 18), static_cast<std::uint32_t>(picture.width));
    EXPECT_EQ(U32At(file, 22), static_cast<std::uint32_t>(picture.height));  // positive: bottom-up
    EXPECT_EQ(U16At(file, 28), 8u);
    EXPECT_EQ(U32At(file, 30), 0u);
    EXPECT_GE(colorsUsed, 1u);
    EXPECT_LE(colorsUsed, 256u);
    EXPECT_EQ(file.size(), pixelOffset + stride * picture.height);
    // Padding bytes past each row's width must be zero.
    for (int row = 0; row < picture.height; ++row)
      for (std::uint32_t pad = picture.width; pad < stride; ++pad)
        EXPECT_EQ(file[pixelOffset + row * stride + pad], 0) << "row " << row;
    const Bmp8 image = Load(picture.name);
    EXPECT_EQ(image.palette.size(), colorsUsed);
  }
}

// The kit drawing replaces these colours of the sheet by the team's colours.
constexpr BmpColor kShirtMarkerRed{255, 0, 0};
constexpr BmpColor kShirtMarkerBlue{0, 0, 255};
constexpr BmpColor kShortsMarker{51, 136, 0};
constexpr BmpColor kSocksMarker{255, 255, 0};

struct MarkerRows {
  // The starting values lie outside the 36 rows of the sheet, so the first matching pixel sets
  // both first and last.
  int first = 99;
  int last = -1;
};

TEST(KitSheet, EachDrawingIsShirtOverShortsOverSocksInMarkerColours) {
  const Bmp8 sheet = Load("kitsO.bmp");
  ASSERT_EQ(sheet.width, 81);
  // The 81-pixel sheet holds three 27-pixel drawings side by side.
  for (int drawing = 0; drawing < 3; ++drawing) {
    SCOPED_TRACE(drawing);
    std::map<std::string, MarkerRows> rows;
    std::map<std::string, int> counts;
    const std::map<std::string, BmpColor> markers = {
        {"red", kShirtMarkerRed}, {"blue", kShirtMarkerBlue}, {"shorts", kShortsMarker}, {"socks", kSocksMarker}};
    for (int y = 0; y < 36; ++y) {
      for (int x = 27 * drawing; x < 27 * drawing + 27; ++x) {
        for (const auto& [name, color] : markers) {
          if (sheet.colorAt(x, y) != color) continue;
          ++counts[name];
          rows[name].first = std::min(rows[name].first, y);
          rows[name].last = std::max(rows[name].last, y);
        }
      }
    }
    // Each marker colour must cover at least 20 pixels of every drawing.
    for (const auto& [name, color] : markers) EXPECT_GE(counts[name], 20) << name;
    // Every shirt row must lie above the shorts, and every shorts row above the socks.
    EXPECT_LT(std::max(rows["red"].last, rows["blue"].last), rows["shorts"].first);
    EXPECT_LT(rows["shorts"].last, rows["socks"].first);
    // A marker on the drawing's edge would show a stripe of kit colour
    // against the neighbouring drawing.
    for (int y = 0; y < 36; ++y)
      for (int x : {27 * drawing, 27 * drawing + 26})
        for (const auto& [name, color] : markers) EXPECT_NE(sheet.colorAt(x, y), color) << x << "," << y;
  }
}

TEST(KitSheet, BackgroundIsAGreenNoKitColourPaintsOver) {
  const Bmp8 sheet = Load("kitsO.bmp");
  const BmpColor background = sheet.colorAt(0, 0);
  // The top-centre pixel of each drawing, at x = 27d + 13, must match the corner pixel.
  for (int drawing = 0; drawing < 3; ++drawing) EXPECT_EQ(sheet.colorAt(27 * drawing + 13, 0), background);
  EXPECT_GT(background.green, background.red);
  EXPECT_GT(background.green, background.blue);
  for (BmpColor marker : {kShirtMarkerRed, kShirtMarkerBlue, kShortsMarker, kSocksMarker}) EXPECT_NE(background, marker);
}

// The star rows: the colours of the first to fifth star and the black background.
constexpr BmpColor kStarColors[5] = {{119, 0, 34}, {255, 0, 0}, {255, 119, 17}, {255, 255, 0}, {255, 255, 255}};
constexpr BmpColor kBlack{0, 0, 0};

// Pure green pixels with green from 1 to 127 and no red or blue count as shadow.
bool IsShadow(BmpColor c) { return c.green > 0 && c.green < 128 && c.red == 0 && c.blue == 0; }

// Pixels of each star colour in star row `row`, failing on any pixel outside
// the row's 64 x 16 block or of a colour that is neither a star's nor a shadow's.
std::map<int, int> StarPixelsOfRow(const Bmp8& sheet, int row, int& lit) {
  std::map<int, int> pixels;
  lit = 0;
  // Each star row is 18 pixels tall: a 16-pixel block and two spare rows. min cuts row 9 short at
  // the height of 177, giving 15 rows from 162.
  for (int y = 18 * row; y < std::min(18 * row + 18, sheet.height); ++y) {
    for (int x = 0; x < 64; ++x) {
      const BmpColor color = sheet.colorAt(x, y);
      if (color == kBlack) continue;
      // Only black may appear in the two spare rows.
      EXPECT_LT(y, 18 * row + 16) << "lit pixel outside the row's block at " << x << "," << y;
      ++lit;
      const auto star = std::find(std::begin(kStarColors), std::end(kStarColors), color);
      // The position of the colour in kStarColors gives the star index, 0 to 4.
      if (star != std::end(kStarColors)) ++pixels[static_cast<int>(star - kStarColors)];
      else EXPECT_TRUE(IsShadow(color)) << "unexpected colour at " << x << "," << y;
    }
  }
  return pixels;
}

TEST(StarSheet, RowKShowsKPlusOneHalfStarsInsideItsBlock) {
  const Bmp8 sheet = Load("stars.bmp");
  ASSERT_EQ(sheet.height, 177);
  int lit = 0;
  // Row 9 shows all five stars in full, so its star-0 count is the size of one full star.
  const int fullStar = StarPixelsOfRow(sheet, 9, lit)[0];
  ASSERT_GT(fullStar, 30);
  int previousLit = 0;
  for (int row = 0; row < 10; ++row) {
    SCOPED_TRACE(row);
    std::map<int, int> pixels = StarPixelsOfRow(sheet, row, lit);
    // Each row must light more pixels than the row before it.
    EXPECT_GT(lit, previousLit);
    previousLit = lit;
    for (int star = 0; star < 5; ++star) {
      // Star s in row r has r + 1 - 2s halves, clamped to 0 to 2. In row 4, for example, stars 0
      // and 1 have two halves, star 2 has one, and stars 3 and 4 have none.
      const int halves = std::clamp(row + 1 - 2 * star, 0, 2);
      SCOPED_TRACE(star);
      if (halves == 2) {
        EXPECT_EQ(pixels[star], fullStar);
      } else if (halves == 1) {
        // A half star lies between 10 pixels and three quarters of a full star.
        EXPECT_GT(pixels[star], 10);
        EXPECT_LT(pixels[star], fullStar * 3 / 4);
      } else {
        EXPECT_EQ(pixels[star], 0);
      }
    }
  }
}

TEST(StarSheet, StarsGoFromDarkRedToWhiteLeftToRightEachWithAShadow) {
  const Bmp8 sheet = Load("stars.bmp");
  // Row 9, from y = 162 to the bottom, holds all five stars in full.
  const int y0 = 18 * 9;
  double previousCentre = -1;
  for (int star = 0; star < 5; ++star) {
    SCOPED_TRACE(star);
    long sumX = 0, count = 0;
    bool shadowed = false;
    for (int y = y0; y < sheet.height; ++y) {
      for (int x = 0; x < 64; ++x) {
        if (sheet.colorAt(x, y) != kStarColors[star]) continue;
        sumX += x;
        ++count;
        // A shadow pixel diagonally below and to the right of any star pixel marks the star as
        // shadowed. The bounds test keeps the look-up inside the width and the height.
        if (x + 1 < 64 && y + 1 < sheet.height && IsShadow(sheet.colorAt(x + 1, y + 1))) shadowed = true;
      }
    }
    ASSERT_GT(count, 0);
    const double centre = static_cast<double>(sumX) / count;
    EXPECT_GT(centre, previousCentre);
    // The 64-pixel width is split into five slots of 12.8, and star s must have its centre in slot
    // s. For example, star 2 must lie between 25.6 and 38.4.
    EXPECT_GT(centre, star * 12.8);
    EXPECT_LT(centre, (star + 1) * 12.8);
    previousCentre = centre;
    EXPECT_TRUE(shadowed);
  }
}

// The most frequent colour of a block's rows other than the background.
BmpColor DominantColor(const Bmp8& image, int left, int top, int bottom, BmpColor background) {
  // Colours are counted as RGB tuples, because the map needs an ordered key.
  std::map<std::tuple<int, int, int>, int> counts;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x < left + 16; ++x) {
      const BmpColor c = image.colorAt(x, y);
      if (c != background) ++counts[{c.red, c.green, c.blue}];
    }
  // max_element returns the first of equal counts, so a tie goes to the smallest RGB tuple.
  const auto best = std::max_element(counts.begin(), counts.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  const auto [red, green, blue] = best->first;
  return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
}

TEST(FaceStrip, ThreeDistinctHeadsInFaceCodeOrder) {
  const Bmp8 strip = Load("faces.bmp");
  ASSERT_EQ(strip.width, 48);
  const BmpColor background = strip.colorAt(0, 0);
  std::vector<BmpColor> blocks[3];
  BmpColor hair[3], skin[3];
  for (int face = 0; face < 3; ++face) {
    // Each head is a 16 x 16 block, and the whole blocks are compared to show the three heads
    // differ.
    for (int y = 0; y < 16; ++y)
      for (int x = 16 * face; x < 16 * face + 16; ++x) blocks[face].push_back(strip.colorAt(x, y));
    // Rows 1 to 4 sample the hair and rows 7 to 11 the skin of each head.
    hair[face] = DominantColor(strip, 16 * face, 1, 4, background);
    skin[face] = DominantColor(strip, 16 * face, 7, 11, background);
  }
  EXPECT_NE(blocks[0], blocks[1]);
  EXPECT_NE(blocks[0], blocks[2]);
  EXPECT_NE(blocks[1], blocks[2]);
  EXPECT_LT(Luminance(hair[0]), 60);  // black hair
  EXPECT_GT(hair[1].red, 2 * hair[1].green);  // red-brown hair
  EXPECT_GT(hair[1].red, 100);
  EXPECT_LT(Luminance(hair[2]), 60);
  EXPECT_GT(Luminance(skin[0]), 160);  // light skin
  EXPECT_GT(Luminance(skin[1]), 160);
  EXPECT_LT(Luminance(skin[2]), 110);  // dark skin
}

// The top-left corners of the 23 formation marks, 12 x 12 each.
constexpr int kMarks[23][2] = {
    {58, 0},   {39, 24},  {60, 24}, {83, 24}, {39, 39},  {60, 39},   {83, 39},   {14, 54},
    {108, 53}, {36, 85},  {59, 71}, {82, 85}, {36, 104}, {60, 117},  {83, 105},  {8, 114},
    {110, 115}, {32, 156}, {58, 144}, {87, 156}, {31, 178}, {59, 178}, {87, 178},
};

// Luminance above 150 counts as light, as used for lines and marks.
bool IsLight(BmpColor c) { return Luminance(c) > 150; }

TEST(Pitch, LeavesWhiteMarksLegibleOnDarkGrass) {
  const Bmp8 pitch = Load("pitch.bmp");
  for (const auto& mark : kMarks) {
    int light = 0;
    for (int y = mark[1]; y < mark[1] + 12; ++y)
      for (int x = mark[0]; x < mark[0] + 12; ++x) light += IsLight(pitch.colorAt(x, y));
    // Fewer than 36 of a mark's 144 pixels may be light.
    EXPECT_LT(light, 36) << "mark at " << mark[0] << "," << mark[1];
  }
}

TEST(Pitch, LinesAreSymmetricAboutTheMarksAxis) {
  // The marks are laid out about x = 65 (mark 15 at 8..19, mark 16 at 110..121).
  const Bmp8 pitch = Load("pitch.bmp");
  int linePixels = 0;
  for (int y = 0; y < pitch.height; ++y)
    for (int x = 0; x <= 65; ++x) {
      // Column x is paired with column 130 - x, so 8 pairs with 122. Only columns 0 to 65 are
      // walked, because each pair is checked once.
      EXPECT_EQ(IsLight(pitch.colorAt(x, y)), IsLight(pitch.colorAt(130 - x, y))) << x << "," << y;
      linePixels += IsLight(pitch.colorAt(x, y));
    }
  // Requiring more than 400 light pixels keeps a pitch with no lines from passing the symmetry
  // check.
  EXPECT_GT(linePixels, 400);
}

TEST(TeamLogos, EveryDemoTeamHasItsOwnCrest) {
  std::set<Bytes> crests;
  const std::vector<int> numbers = DemoGeneralNumbers();
  // Crests are compared by their pixel indices, so a set as large as the team list means no two
  // teams share a drawing.
  for (int number : numbers) crests.insert(Load("logos/" + std::to_string(number) + ".bmp").indices);
  EXPECT_EQ(crests.size(), numbers.size());
}

}  // namespace
}  // namespace drib
