/*
 * Gives each point of a unit disc the colour of a lit football seen head-on. Each point is lifted
 * onto the front of the unit sphere. It is then classed as black pentagon, grey seam or white
 * hexagon by how near it lies to the patch centres of a rotated icosahedron. Its grey level is
 * shaded with a diffuse term plus a highlight. The centres are computed once, on the first call,
 * and shared by all later calls.
 */
#include "Football.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace drib::pictures {
namespace {

struct Vec3 {
  double x, y, z;
};

double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3 Normalised(Vec3 v) {
  const double length = std::sqrt(Dot(v, v));
  return {v.x / length, v.y / length, v.z / length};
}

Vec3 RotatedAboutX(Vec3 v, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}

Vec3 RotatedAboutY(Vec3 v, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
}

// A football is a truncated icosahedron: its 12 black pentagons sit on the
// icosahedron's corners, its 20 white hexagons on the icosahedron's faces.
struct BallLayout {
  std::array<Vec3, 12> pentagonCentres;
  std::array<std::array<int, 5>, 12> neighbours;
  // One per icosahedron face: the normalised sum of three mutually neighbouring pentagon centres.
  std::array<Vec3, 20> hexagonCentres;
};

BallLayout MakeLayout() {
  constexpr double phi = std::numbers::phi;
  const std::array<Vec3, 12> corners = {{
      {0, 1, phi}, {0, -1, phi}, {0, 1, -phi}, {0, -1, -phi},
      {1, phi, 0}, {-1, phi, 0}, {1, -phi, 0}, {-1, -phi, 0},
      {phi, 0, 1}, {-phi, 0, 1}, {phi, 0, -1}, {-phi, 0, -1},
  }};
  // Turn one pentagon towards the viewer, then tilt the ball a little.
  const double faceOn = std::atan2(1.0, phi);
  BallLayout layout{};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // With faceOn = atan2(1, phi), the corner {0, -1, phi} turns exactly onto +z, towards the
    // viewer, before the small tilt.
    Vec3 v = RotatedAboutX(Normalised(corners[i]), -faceOn);
    v = RotatedAboutX(RotatedAboutY(v, 0.35), -0.25);
    layout.pentagonCentres[i] = v;
  }
  constexpr double kNeighbourDot = 0.4;  // neighbours lie at 1/sqrt(5), the rest further
  // Counts hexagon centres as they are found. The triple loop finds the icosahedron's 20 faces,
  // and each face only once because a < b < c.
  int faceCount = 0;
  for (int i = 0; i < 12; ++i) {
    int found = 0;
    // Exactly five other corners pass the test for each corner, which fills neighbours[i].
    for (int j = 0; j < 12; ++j)
      if (j != i && Dot(layout.pentagonCentres[i], layout.pentagonCentres[j]) > kNeighbourDot)
        layout.neighbours[i][found++] = j;
  }
  for (int a = 0; a < 12; ++a)
    for (int b = a + 1; b < 12; ++b)
      for (int c = b + 1; c < 12; ++c) {
        const auto& p = layout.pentagonCentres;
        if (Dot(p[a], p[b]) > kNeighbourDot && Dot(p[b], p[c]) > kNeighbourDot && Dot(p[a], p[c]) > kNeighbourDot)
          layout.hexagonCentres[faceCount++] = Normalised({p[a].x + p[b].x + p[c].x, p[a].y + p[b].y + p[c].y,
                                                           p[a].z + p[b].z + p[c].z});
      }
  return layout;
}

// Cutting each corner a third of the way along its edges leaves a pentagon
// whose edge points are this much closer to its own corner than to the neighbour's.
constexpr double kPentagonEdge = 0.193;
constexpr double kSeamWidth = 0.035;

enum class Patch { kPentagon, kSeam, kHexagon };

// The nearest pentagon centre is the one with the largest dot product. The point lies in that
// pentagon when it beats each of the five neighbours by more than kPentagonEdge. Otherwise it is
// seam when its two nearest hexagon centres are almost equally near.
Patch PatchAt(const BallLayout& layout, Vec3 p) {
  int nearest = 0;
  for (int i = 1; i < 12; ++i)
    if (Dot(p, layout.pentagonCentres[i]) > Dot(p, layout.pentagonCentres[nearest])) nearest = i;
  const double toCentre = Dot(p, layout.pentagonCentres[nearest]);
  const bool inPentagon = std::all_of(layout.neighbours[nearest].begin(), layout.neighbours[nearest].end(),
                                      [&](int n) { return toCentre - Dot(p, layout.pentagonCentres[n]) > kPentagonEdge; });
  if (inPentagon) return Patch::kPentagon;
  // Both start below -1, the least dot product of unit vectors, so the first centre always
  // replaces best.
  double best = -2, second = -2;
  for (const Vec3& centre : layout.hexagonCentres) {
    const double d = Dot(p, centre);
    if (d > best) {
      second = best;
      best = d;
    } else if (d > second) {
      second = d;
    }
  }
  return best - second < kSeamWidth ? Patch::kSeam : Patch::kHexagon;
}

std::uint8_t Channel(double value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0)); }

}  // namespace

std::optional<BmpColor> FootballColor(double u, double v) {
  const double rSquared = u * u + v * v;
  if (rSquared > 1) return std::nullopt;
  static const BallLayout layout = MakeLayout();
  // v is negated so that y grows upwards, and z puts the point on the half of the sphere facing
  // the viewer.
  const Vec3 p{u, -v, std::sqrt(1 - rSquared)};

  constexpr double kWhite = 250, kSeam = 150, kBlack = 34;
  const Patch patch = PatchAt(layout, p);
  const double base = patch == Patch::kPentagon ? kBlack : patch == Patch::kSeam ? kSeam : kWhite;

  // The light comes from the left (negative x), from above (positive y) and from the viewer's side
  // (positive z).
  const Vec3 light = Normalised({-0.45, 0.55, 0.75});
  const Vec3 halfway = Normalised({light.x, light.y, light.z + 1});
  const double diffuse = std::max(0.0, Dot(p, light));
  const double highlight = std::pow(std::max(0.0, Dot(p, halfway)), 40);
  // At the disc's centre p = (0, 0, 1): diffuse ≈ 0.726 and highlight ≈ 0.929^40 ≈ 0.053. On white
  // this gives about 250 × 0.841 + 4.7 ≈ 215.
  const double value = base * (0.42 + 0.58 * diffuse) + 90 * highlight;
  // Blue is raised a little, so 215 becomes 223.
  return BmpColor{Channel(value), Channel(value), Channel(value * 1.02 + 4)};
}

}  // namespace drib::pictures
