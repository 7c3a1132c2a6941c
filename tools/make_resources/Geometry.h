#pragma once

#include <vector>

namespace drib::pictures {

struct Point {
  double x = 0;
  double y = 0;
};

using Polygon = std::vector<Point>;

bool Inside(const Polygon& polygon, Point point);

// Distance from the point to the polygon's outline, negative inside.
double SignedDistance(const Polygon& polygon, Point point);

// A five-pointed star, one point straight up.
Polygon FivePointedStar(Point centre, double outerRadius, double innerRadius);

// Points along a quadratic curve from `from` (excluded) to `to` (included).
void AppendCurve(Polygon& polygon, Point from, Point control, Point to, int steps);

}  // namespace drib::pictures
