/*
 * Plane helpers for the crest drawings: an even-odd point-in-polygon test, signed distance to an
 * outline, and builders for a star and for quadratic curves. A Polygon is closed implicitly, with
 * its last point joined to its first.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drib::pictures {
namespace {

double DistanceToSegment(Point p, Point a, Point b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  // t is the projection of p onto ab, clamped to the segment. A zero-length segment gives the
  // distance to a.
  const double t = lengthSquared == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

bool Inside(const Polygon& polygon, Point point) {
  bool inside = false;
  // j trails i, so the first edge runs from the last point to the first.
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point a = polygon[i];
    const Point b = polygon[j];
    // Counts crossings of a ray from the point towards +x; an odd count means inside.
    if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
      inside = !inside;
  }
  return inside;
}

double SignedDistance(const Polygon& polygon, Point point) {
  double nearest = INFINITY;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
    nearest = std::min(nearest, DistanceToSegment(point, polygon[j], polygon[i]));
  return Inside(polygon, point) ? -nearest : nearest;
}

Polygon FivePointedStar(Point centre, double outerRadius, double innerRadius) {
  Polygon star;
  for (int corner = 0; corner < 10; ++corner) {
    // Starts at -pi/2, which is straight up since y grows downwards, and steps 36 degrees,
    // alternating outer and inner radius.
    const double angle = -std::numbers::pi / 2 + corner * std::numbers::pi / 5;
    const double radius = corner % 2 == 0 ? outerRadius : innerRadius;
    star.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
  return star;
}

void AppendCurve(Polygon& polygon, Point from, Point control, Point to, int steps) {
  // Curves chained end to start therefore share their joining point only once.
  for (int step = 1; step <= steps; ++step) {
    const double t = static_cast<double>(step) / steps;
    const double u = 1 - t;
    polygon.push_back({u * u * from.x + 2 * u * t * control.x + t * t * to.x,
                       u * u * from.y + 2 * u * t * control.y + t * t * to.y});
  }
}

}  // namespace drib::pictures
