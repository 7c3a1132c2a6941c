/*
 * Decides how a player row's face picture behaves: stepping through the faces, naming the photo
 * file and mapping mouse events to actions.
 */
#include "core/editing/FaceRules.h"

namespace drib {

// A negative face and the last face both wrap to 0, so 2 gives 0 and -1 gives 0.
int NextFace(int face) { return face + 1 >= kFaceCount || face < 0 ? 0 : face + 1; }

std::string PhotoFileName(int generalNumber, int shirtNumber) {
  return std::to_string(generalNumber) + "_" + std::to_string(shirtNumber) + ".jpg";
}

FaceAction FaceMouseAction(MouseEvent event, MouseButton button, HeldKeys keys, bool photoOpen,
                           bool teamFileLoaded) {
  if (!teamFileLoaded) return FaceAction::Nothing;
  if (button == MouseButton::Right) return event == MouseEvent::Release ? FaceAction::PlayersMenu : FaceAction::Nothing;
  if (button != MouseButton::Left || photoOpen) return FaceAction::Nothing;
  // A left press acts only with a modifier held; a left release falls through and steps the face.
  if (event == MouseEvent::Press) return keys.shift || keys.ctrl || keys.alt ? FaceAction::ShowPhoto : FaceAction::Nothing;
  const bool shiftAlone = keys.shift && !keys.ctrl && !keys.alt;
  return shiftAlone ? FaceAction::Nothing : FaceAction::NextFace;
}

}  // namespace drib
