/*
 * Draws into an 8-bit paletted picture whose palette grows as colours are used, with the
 * background as index 0. Once the palette holds 256 colours, a new colour takes the index of the
 * nearest existing one. put silently drops points outside the picture, and stamp and shade both
 * draw through put. stamp paints character art through a legend and throws on art that reaches
 * outside the picture. shade fills a rectangle from a colour function, averaging a 4 by 4 grid of
 * samples per pixel.
 */
#include "Canvas.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace drib::pictures {
namespace {

// 4 samples on each axis, so 16 per pixel.
constexpr int kSamplesPerAxis = 4;

// Squared RGB distance; (10,0,0) against (13,4,0) gives 9 + 16 = 25.
int DistanceSquared(BmpColor a, BmpColor b) {
  const int red = a.red - b.red;
  const int green = a.green - b.green;
  const int blue = a.blue - b.blue;
  return red * red + green * green + blue * blue;
}

}  // namespace

Canvas::Canvas(int width, int height, BmpColor background) {
  image_.width = width;
  image_.height = height;
  image_.palette.push_back(background);
  image_.indices.assign(static_cast<std::size_t>(width) * height, 0);
}

std::uint8_t Canvas::indexOf(BmpColor color) {
  auto& palette = image_.palette;
  const auto found = std::find(palette.begin(), palette.end(), color);
  if (found != palette.end()) return static_cast<std::uint8_t>(found - palette.begin());
  // Below 256 entries a new colour gets its own index; past that the palette stays full.
  if (palette.size() < 256) {
    palette.push_back(color);
    return static_cast<std::uint8_t>(palette.size() - 1);
  }
  // min_element keeps the first of equally near entries, so ties go to the earlier colour.
  const auto nearest = std::min_element(palette.begin(), palette.end(), [color](BmpColor a, BmpColor b) {
    return DistanceSquared(a, color) < DistanceSquared(b, color);
  });
  return static_cast<std::uint8_t>(nearest - palette.begin());
}

void Canvas::put(int x, int y, BmpColor color) {
  // Points outside the picture are skipped, so shade may reach past the edges.
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  image_.indices[static_cast<std::size_t>(y) * width() + x] = indexOf(color);
}

void Canvas::stamp(int x, int y, const std::vector<std::string_view>& rows, const Legend& legend) {
  for (std::size_t row = 0; row < rows.size(); ++row) {
    // The bounds are checked row by row, so rows already drawn stay drawn when a later row throws.
    if (x < 0 || y < 0 || x + rows[row].size() > static_cast<std::size_t>(width()) ||
        y + row >= static_cast<std::size_t>(height()))
      throw std::logic_error("drawing reaches beyond the picture");
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      const char symbol = rows[row][column];
      const auto entry = legend.find(symbol);
      if (entry == legend.end()) throw std::logic_error(std::string("no colour for '") + symbol + "'");
      // A symbol whose legend entry holds no colour leaves the pixel as it was.
      if (entry->second) put(x + static_cast<int>(column), y + static_cast<int>(row), *entry->second);
    }
  }
}

void Canvas::shade(int x, int y, int width, int height, const std::function<BmpColor(double, double)>& colorAt) {
  constexpr int kSamples = kSamplesPerAxis * kSamplesPerAxis;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      int red = 0, green = 0, blue = 0;
      for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
        for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
          // Sample points fall at 0.125, 0.375, 0.625 and 0.875 within the pixel, measured from
          // the shaded rectangle's corner.
          const BmpColor sample = colorAt(column + (sx + 0.5) / kSamplesPerAxis, row + (sy + 0.5) / kSamplesPerAxis);
          red += sample.red;
          green += sample.green;
          blue += sample.blue;
        }
      }
      // Rounds to nearest: a red sum of 2040 gives (2040 + 8) / 16 = 128.
      const auto average = [](int sum) { return static_cast<std::uint8_t>((sum + kSamples / 2) / kSamples); };
      put(x + column, y + row, {average(red), average(green), average(blue)});
    }
  }
}

}  // namespace drib::pictures
