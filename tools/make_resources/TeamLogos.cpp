/*
 * Draws a 64 x 64 club crest from a variant number. It picks an outline, a field pattern, an
 * emblem and a colour set, each indexed by the variant modulo its table's size (4, 7, 3 and 10).
 * Each sample is classed by its signed distance to the outline: outside shows the background, and
 * the 3-pixel band inside shows the border colour. Further in, the emblem covers the patterned
 * field. Variant 5, for example, gives the round outline, quarters, the football, and orange with
 * black.
 */
#include <array>
#include <cmath>
#include <functional>

#include "Canvas.h"
#include "Football.h"
#include "Geometry.h"
#include "Pictures.h"

namespace drib::pictures {
namespace {

constexpr int kLogoSize = 64;
// Samples whose outline distance lies in (-3, 0] form the border.
constexpr double kBorderWidth = 3;
constexpr Point kCentre{32, 32};

struct ClubColors {
  BmpColor field;
  BmpColor pattern;
  BmpColor border;
};

constexpr BmpColor kWhite{250, 250, 250};
constexpr BmpColor kBlack{28, 28, 28};
constexpr BmpColor kRed{200, 16, 32};
constexpr BmpColor kBlue{20, 60, 170};
constexpr BmpColor kGold{236, 190, 44};
constexpr BmpColor kEmblemOutline{40, 30, 10};

constexpr std::array<ClubColors, 10> kColors = {{
    {kRed, kWhite, kBlack},
    {kBlue, kWhite, {10, 20, 60}},
    {{250, 210, 20}, kBlack, kBlack},
    {{20, 130, 60}, kWhite, {10, 60, 30}},
    {{120, 20, 50}, {120, 180, 230}, {50, 10, 20}},
    {{240, 120, 20}, kBlack, {40, 20, 0}},
    {{20, 30, 90}, kGold, {150, 110, 20}},
    {{100, 40, 140}, kWhite, {40, 10, 60}},
    {kBlack, kWhite, {90, 90, 90}},
    {kRed, kBlue, kBlack},
}};

// A flat top from (8, 5) to (56, 5) and straight sides down to y = 30, then two curves meeting at
// the point (32, 61). The polygon closes back to (8, 5).
Polygon MakeShield() {
  Polygon shield = {{8, 5}, {56, 5}, {56, 30}};
  AppendCurve(shield, {56, 30}, {56, 52}, {32, 61}, 12);
  AppendCurve(shield, {32, 61}, {8, 52}, {8, 30}, 12);
  return shield;
}

// Signed distance to the crest's outline, negative inside.
using Outline = std::function<double(Point)>;

const std::array<Outline, 4> kOutlines = {
    [](Point p) {
      // Built on the first call and then reused.
      static const Polygon shield = MakeShield();
      return SignedDistance(shield, p);
    },
    [](Point p) { return std::hypot(p.x - kCentre.x, p.y - kCentre.y) - 29; },
    [](Point p) { return (std::abs(p.x - kCentre.x) + std::abs(p.y - kCentre.y) - 31) / std::sqrt(2.0); },
    [](Point p) {
      // A square of half-size 27 with corners of radius 9. dx and dy are how far the point lies
      // past the straight 18-pixel half-edges.
      constexpr double kHalf = 27, kCorner = 9;
      const double dx = std::max(std::abs(p.x - kCentre.x) - (kHalf - kCorner), 0.0);
      const double dy = std::max(std::abs(p.y - kCentre.y) - (kHalf - kCorner), 0.0);
      return std::hypot(dx, dy) - kCorner;
    },
};

// Whether the field shows its second colour at the point.
using Pattern = std::function<bool(Point)>;

// For stripes, x = 12 to 19, 28 to 35 and so on take the second colour. The chevron is a 10-pixel
// band around y = 18 + 0.7|x - 32|.
const std::array<Pattern, 7> kPatterns = {
    [](Point) { return false; },
    [](Point p) { return static_cast<int>(std::floor((p.x - 4) / 8)) % 2 == 1; },  // stripes
    [](Point p) { return p.x >= kCentre.x; },                                      // halves
    [](Point p) { return static_cast<int>(std::floor((p.y - 5) / 8)) % 2 == 1; },  // hoops
    [](Point p) { return std::abs(p.x - p.y) < 8; },                               // sash
    [](Point p) { return (p.x < kCentre.x) != (p.y < kCentre.y); },                // quarters
    [](Point p) { return std::abs(p.y - 18 - 0.7 * std::abs(p.x - kCentre.x)) < 5; },  // chevron
};

// Drawn over the field, or no colour where the field shows through.
using Emblem = std::function<std::optional<BmpColor>(Point)>;

const std::array<Emblem, 3> kEmblems = {
    [](Point) -> std::optional<BmpColor> { return std::nullopt; },
    [](Point p) -> std::optional<BmpColor> {
      // The star's edge band, distance in (-0.6, 1.2], takes the outline colour; further in is
      // gold.
      static const Polygon star = FivePointedStar({32, 33}, 15, 6.5);
      const double distance = SignedDistance(star, p);
      if (distance > 1.2) return std::nullopt;
      return distance > -0.6 ? kEmblemOutline : kGold;
    },
    [](Point p) -> std::optional<BmpColor> {
      constexpr double kRadius = 12;
      const double distance = std::hypot(p.x - kCentre.x, p.y - kCentre.y);
      // A black ring 1.2 pixels wide surrounds the 12-pixel football. Inside it, the point is
      // scaled to the unit disc FootballColor expects, so there it always returns a colour.
      if (distance > kRadius + 1.2) return std::nullopt;
      if (distance > kRadius) return kBlack;
      return FootballColor((p.x - kCentre.x) / kRadius, (p.y - kCentre.y) / kRadius);
    },
};

}  // namespace

Bmp8 DrawTeamLogo(int variant) {
  const Outline& outline = kOutlines[static_cast<std::size_t>(variant) % kOutlines.size()];
  const Pattern& pattern = kPatterns[static_cast<std::size_t>(variant) % kPatterns.size()];
  const Emblem& emblem = kEmblems[static_cast<std::size_t>(variant) % kEmblems.size()];
  const ClubColors& colors = kColors[static_cast<std::size_t>(variant) % kColors.size()];
  Canvas canvas(kLogoSize, kLogoSize, kLogoBackground);
  canvas.shade(0, 0, kLogoSize, kLogoSize, [&](double x, double y) {
    const Point p{x, y};
    const double distance = outline(p);
    // When the emblem gives a colour it wins over the pattern.
    if (distance > 0) return kLogoBackground;
    if (distance > -kBorderWidth) return colors.border;
    if (auto mark = emblem(p)) return *mark;
    return pattern(p) ? colors.pattern : colors.field;
  });
  return canvas.image();
}

}  // namespace drib::pictures
