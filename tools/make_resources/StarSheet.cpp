#include <string_view>
#include <vector>

#include "Canvas.h"
#include "Pictures.h"

namespace drib::pictures {
namespace {

constexpr int kRowPitch = 18;
constexpr int kRows = 10;
constexpr int kSheetHeight = 177;  // the last row is cut to 15 lines
constexpr int kStarPitch = 12;  // five stars across 64 pixels
constexpr int kFirstStarX = 2;
constexpr int kStarTop = 2;     // star cells are 11 x 11 inside the 64 x 16 row
constexpr int kCellSize = 11;

const std::vector<std::string_view> kFullStar = {
    ".....#.....",
    ".....#.....",
    "....###....",
    "....###....",
    "###########",
    ".#########.",
    "..#######..",
    "...#####...",
    "..#######..",
    "..###.###..",
    ".##.....##.",
};

// The half step: a smaller star centred in the same cell.
const std::vector<std::string_view> kSmallStar = {
    "...#...",
    "..###..",
    "#######",
    ".#####.",
    "..###..",
    ".##.##.",
    ".#...#.",
};

// Left to right: the colour of the first, second, ... star of every row.
constexpr BmpColor kStarColors[5] = {
    {119, 0, 34}, {255, 0, 0}, {255, 119, 17}, {255, 255, 0}, {255, 255, 255},
};
constexpr BmpColor kShadow{0, 80, 0};
constexpr BmpColor kBackground{0, 0, 0};

void DrawStar(Canvas& canvas, int x, int y, const std::vector<std::string_view>& art, BmpColor color) {
  canvas.stamp(x + 1, y + 1, art, {{'#', kShadow}, {'.', std::nullopt}});
  canvas.stamp(x, y, art, {{'#', color}, {'.', std::nullopt}});
}

}  // namespace

Bmp8 DrawStarSheet() {
  Canvas canvas(64, kSheetHeight, kBackground);
  for (int row = 0; row < kRows; ++row) {
    const int halfStars = row + 1;
    const int y = row * kRowPitch + kStarTop;
    for (int star = 0; star * 2 < halfStars; ++star) {
      const int x = kFirstStarX + star * kStarPitch;
      const bool full = star * 2 + 2 <= halfStars;
      if (full) {
        DrawStar(canvas, x, y, kFullStar, kStarColors[star]);
      } else {
        const int inset = (kCellSize - static_cast<int>(kSmallStar.size())) / 2;
        DrawStar(canvas, x + inset, y + inset, kSmallStar, kStarColors[star]);
      }
    }
  }
  return canvas.image();
}

}  // namespace drib::pictures
