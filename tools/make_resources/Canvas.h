#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/editing/Bmp8.h"

namespace drib::pictures {

// Which colour each character of a pixel-art drawing stands for; no colour
// leaves the pixel as it is.
using Legend = std::map<char, std::optional<BmpColor>>;

// A picture being drawn into an 8-bit palette, which grows as colours are used.
class Canvas {
 public:
  Canvas(int width, int height, BmpColor background);

  int width() const { return image_.width; }
  int height() const { return image_.height; }

  // Points outside the picture are ignored.
  void put(int x, int y, BmpColor color);

  // Paints a pixel-art drawing with its top-left corner at (x, y): one string
  // per row, one character per pixel; every character must be in the legend
  // and the drawing must lie inside the picture.
  void stamp(int x, int y, const std::vector<std::string_view>& rows, const Legend& legend);

  // Paints the block from a function of the position in pixels (continuous,
  // relative to the block), averaged over 4 x 4 samples per pixel, so that
  // edges come out smooth.
  void shade(int x, int y, int width, int height, const std::function<BmpColor(double, double)>& colorAt);

  const Bmp8& image() const { return image_; }

 private:
  // The colour's palette index; once the palette is full, the nearest colour's.
  std::uint8_t indexOf(BmpColor color);

  Bmp8 image_;
};

}  // namespace drib::pictures
