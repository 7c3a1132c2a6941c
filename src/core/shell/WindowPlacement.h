#pragma once

namespace drib {

// A rectangle on the desktop, in pixels; right and bottom are exclusive.
struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool operator==(const ScreenRect&) const = default;
};

struct ScreenPoint {
  int x = 0, y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// Where a tool window of `width` x `height` goes the first time it opens
// next to `owner` (both with their frames), on the screen area `screen`:
// beside the owner on the right, else on the left, top edges level, when it
// fits there whole; otherwise centred on the owner but never above
// `keepClearBottom` (the lower edge of the owner's menus), so that it hides
// neither the menus nor what lies at the owner's top. It is kept on the
// screen as far as its size allows.
ScreenPoint PlaceBeside(const ScreenRect& owner, int width, int height, const ScreenRect& screen, int keepClearBottom);

}  // namespace drib
