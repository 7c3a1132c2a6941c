/*
 * Paints the window icon at any pixel size by sampling one drawing laid out in 32 units. Each
 * pixel is scaled back onto that grid, and IconColor picks its colour by priority: a one-unit
 * border, then the football, then its elliptical shadow, then striped grass.
 */
#include <cmath>

#include "Canvas.h"
#include "Football.h"
#include "Pictures.h"

namespace drib::pictures {
namespace {

// The drawing is laid out on a 32 x 32 grid; larger icons scale it.
constexpr int kIconSize = 32;
constexpr BmpColor kGrassLight{40, 150, 60};
constexpr BmpColor kGrassDark{30, 128, 50};
constexpr BmpColor kGrassShadow{16, 80, 28};
constexpr BmpColor kEdge{12, 60, 22};

constexpr double kBallX = 15.5, kBallY = 14.5, kBallRadius = 12.5;

BmpColor IconColor(double x, double y) {
  if (x < 1 || y < 1 || x >= kIconSize - 1 || y >= kIconSize - 1) return kEdge;
  // The point is passed relative to the ball centre in ball radii, so the ball's edge lies at
  // distance 1.
  if (auto ball = FootballColor((x - kBallX) / kBallRadius, (y - kBallY) / kBallRadius)) return *ball;
  // The shadow is an ellipse centred at (18.5, 27.5), 11.5 units wide on each side and 3.2 high.
  const double shadowX = (x - (kBallX + 3)) / 11.5, shadowY = (y - (kBallY + 13)) / 3.2;
  if (shadowX * shadowX + shadowY * shadowY < 1) return kGrassShadow;
  // The stripes are six units wide: x from 0 to just under 6 is light, 6 to just under 12 is dark,
  // and so on.
  return static_cast<int>(std::floor(x / 6)) % 2 == 0 ? kGrassLight : kGrassDark;
}

}  // namespace

Bmp8 DrawWindowIcon(int size) {
  Canvas canvas(size, size, kEdge);
  // For size 64 the scale is 0.5, so pixel (10, 20) samples the drawing at (5, 10).
  const double scale = double(kIconSize) / size;
  canvas.shade(0, 0, size, size, [scale](double x, double y) { return IconColor(x * scale, y * scale); });
  return canvas.image();
}

}  // namespace drib::pictures
