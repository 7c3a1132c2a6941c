#pragma once

#include <string>

namespace drib {

inline constexpr int kFaceCount = 3;

// The face after `face` in the cycle 0, 1, 2, 0, ...
int NextFace(int face);

// The file name of a player's photo in the photo folder: the team's general
// number, "_", the shirt number and ".jpg", in decimal without leading zeros.
std::string PhotoFileName(int generalNumber, int shirtNumber);

// What a mouse event on a row's face picture does.
enum class FaceAction { Nothing, ShowPhoto, NextFace, PlayersMenu };
enum class MouseEvent { Press, Release };
enum class MouseButton { Left, Right, Other };
struct HeldKeys {
  bool shift = false, ctrl = false, alt = false;
};

// A left press with Shift, Ctrl or Alt shows the photo; a left release steps
// the face unless Shift alone is held; a right release opens the player menu.
// Nothing happens while no team file is open, nor, for the left button,
// while the photo window is open.
FaceAction FaceMouseAction(MouseEvent event, MouseButton button, HeldKeys keys, bool photoOpen,
                           bool teamFileLoaded);

}  // namespace drib
