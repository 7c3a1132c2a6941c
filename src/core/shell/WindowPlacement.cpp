#include "core/shell/WindowPlacement.h"

#include <algorithm>

namespace drib {
namespace {

// Moves `start` so that [start, start + length) lies in [low, high) when it
// can, else so that it begins at `low`.
int KeepInside(int start, int length, int low, int high) { return std::max(low, std::min(start, high - length)); }

}  // namespace

ScreenPoint PlaceBeside(const ScreenRect& owner, int width, int height, const ScreenRect& screen, int keepClearBottom) {
  const int besideTop = KeepInside(owner.y, height, screen.y, screen.bottom());
  if (owner.right() + width <= screen.right()) return {owner.right(), besideTop};
  if (owner.x - width >= screen.x) return {owner.x - width, besideTop};
  const int centredLeft = owner.x + (owner.width - width) / 2;
  const int centredTop = std::max(owner.y + (owner.height - height) / 2, keepClearBottom);
  return {KeepInside(centredLeft, width, screen.x, screen.right()), KeepInside(centredTop, height, screen.y, screen.bottom())};
}

}  // namespace drib
