/*
 * Draws the pitch by having Canvas::shade sample PitchColor 16 times per pixel, so one-pixel
 * circles and arcs come out smooth. PitchColor tests in a fixed order: goals, dugouts, markings,
 * then the mowing stripes; the first match wins. Boxes use inclusive whole-pixel bounds. Circles
 * are measured from a pixel's centre to the continuous sample point.
 */
#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Pictures.h"

namespace drib::pictures {
namespace {

constexpr int kWidth = 150;
constexpr int kHeight = 200;

// The field of play, in whole pixels. Its middle line is x = 65, the axis on
// which the formation marks are laid out; the strip on the right is the
// touchline with the two dugouts.
constexpr int kLeft = 3, kRight = 127, kTop = 5, kBottom = 193, kHalfway = 99;
constexpr int kCentreX = 65;
// The penalty areas span x = 29 to 101 and reach 30 pixels in from each goal line.
constexpr int kPenaltyHalfWidth = 36, kPenaltyDepth = 30;
constexpr int kGoalAreaHalfWidth = 16, kGoalAreaDepth = 10;
// The penalty spots lie at y = 25 and y = 173.
constexpr int kPenaltySpotDistance = 20;
constexpr double kCircleRadius = 17;
constexpr double kCornerRadius = 3;
// The goals stand outside the field, the top one from y = 1 to 5. Each shares row 5 or 193 with
// its goal line.
constexpr int kGoalHalfWidth = 7, kGoalDepth = 4;

constexpr BmpColor kGrassLight{22, 110, 40};
constexpr BmpColor kGrassDark{18, 98, 34};
constexpr BmpColor kLine{226, 238, 226};
constexpr BmpColor kNet{96, 120, 104};  // dim, as the goalkeeper's number is written over it
constexpr BmpColor kDugoutRoof{70, 80, 104};
constexpr BmpColor kDugoutEdge{150, 160, 180};
constexpr BmpColor kDugoutShade{30, 34, 44};

struct Box {
  int left, top, right, bottom;  // inclusive pixel bounds
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  bool onOutline(int x, int y) const {
    return contains(x, y) && (x == left || x == right || y == top || y == bottom);
  }
};

constexpr Box kField{kLeft, kTop, kRight, kBottom};
constexpr Box kPenaltyAreas[2] = {
    {kCentreX - kPenaltyHalfWidth, kTop, kCentreX + kPenaltyHalfWidth, kTop + kPenaltyDepth},
    {kCentreX - kPenaltyHalfWidth, kBottom - kPenaltyDepth, kCentreX + kPenaltyHalfWidth, kBottom},
};
constexpr Box kGoalAreas[2] = {
    {kCentreX - kGoalAreaHalfWidth, kTop, kCentreX + kGoalAreaHalfWidth, kTop + kGoalAreaDepth},
    {kCentreX - kGoalAreaHalfWidth, kBottom - kGoalAreaDepth, kCentreX + kGoalAreaHalfWidth, kBottom},
};
constexpr Box kGoals[2] = {
    {kCentreX - kGoalHalfWidth, kTop - kGoalDepth, kCentreX + kGoalHalfWidth, kTop},
    {kCentreX - kGoalHalfWidth, kBottom, kCentreX + kGoalHalfWidth, kBottom + kGoalDepth},
};
// These lie in the strip right of the touchline, x = 134 to 145, beyond kRight = 127.
constexpr Box kDugouts[2] = {{134, 76, 145, 94}, {134, 104, 145, 122}};
constexpr int kPenaltySpotY[2] = {kTop + kPenaltySpotDistance, kBottom - kPenaltySpotDistance};

// Distance from the point to the centre of a pixel.
double DistanceToPixel(double x, double y, int px, int py) { return std::hypot(x - (px + 0.5), y - (py + 0.5)); }

// True within half a pixel of the radius, which gives a ring one pixel wide around the centre of
// pixel (px, py).
bool OnCircle(double x, double y, int px, int py, double radius) {
  return std::abs(DistanceToPixel(x, y, px, py) - radius) < 0.5;
}

bool OnMarkings(double x, double y) {
  const int px = static_cast<int>(std::floor(x));
  const int py = static_cast<int>(std::floor(y));
  if (kField.onOutline(px, py) || (py == kHalfway && kField.contains(px, py))) return true;
  // The disc of radius 1.3 is the centre spot.
  if (OnCircle(x, y, kCentreX, kHalfway, kCircleRadius) || DistanceToPixel(x, y, kCentreX, kHalfway) < 1.3) return true;
  for (int end = 0; end < 2; ++end) {
    if (kPenaltyAreas[end].onOutline(px, py) || kGoalAreas[end].onOutline(px, py)) return true;
    if (DistanceToPixel(x, y, kCentreX, kPenaltySpotY[end]) < 1.1) return true;
    // Only the arc outside the penalty area is drawn.
    if (!kPenaltyAreas[end].contains(px, py) && OnCircle(x, y, kCentreX, kPenaltySpotY[end], kCircleRadius))
      return true;
  }
  // Quarter circles at the corners, kept inside the field.
  for (int cornerX : {kLeft, kRight})
    for (int cornerY : {kTop, kBottom})
      if (kField.contains(px, py) && OnCircle(x, y, cornerX, cornerY, kCornerRadius)) return true;
  return false;
}

BmpColor PitchColor(double x, double y) {
  const int px = static_cast<int>(std::floor(x));
  const int py = static_cast<int>(std::floor(y));
  // Tested before the markings, so a goal's outline and net cover the goal-line row they share.
  for (const Box& goal : kGoals) {
    if (goal.onOutline(px, py)) return kLine;
    if (goal.contains(px, py)) return (px + py) % 2 == 0 ? kNet : kGrassDark;
  }
  for (const Box& dugout : kDugouts) {
    if (dugout.contains(px, py)) {
      if (px == dugout.left) return kDugoutShade;  // the open side, facing the pitch
      return dugout.onOutline(px, py) ? kDugoutEdge : kDugoutRoof;
    }
  }
  if (OnMarkings(x, y)) return kLine;
  // The 189 field rows split into twelve bands. py = 20 gives 15 × 12 / 189 = 0, light; py = 21
  // gives 192 / 189 = 1, dark. Rows above kTop count as 0.
  const int stripe = std::max(0, py - kTop) * 12 / (kBottom - kTop + 1);  // twelve mowing stripes
  return stripe % 2 == 0 ? kGrassLight : kGrassDark;
}

}  // namespace

Bmp8 DrawPitch() {
  Canvas canvas(kWidth, kHeight, kGrassDark);
  // PitchColor decides every sample, so the kGrassDark background is fully painted over.
  canvas.shade(0, 0, kWidth, kHeight, PitchColor);
  return canvas.image();
}

}  // namespace drib::pictures
