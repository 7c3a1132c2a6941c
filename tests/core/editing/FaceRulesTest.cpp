/*
 * Checks the face rules. NextFace cycles 0, 1, 2 and sends any larger value to 0. PhotoFileName
 * joins its two numbers with an underscore and adds .jpg. FaceMouseAction maps a mouse event,
 * button, held keys, an open photo and a loaded file to one action, fixed case by case in the
 * table below.
 */
#include <gtest/gtest.h>

#include "core/editing/FaceRules.h"

namespace drib {
namespace {

TEST(Faces, CycleThroughThreeFacesAndName) {
  EXPECT_EQ(NextFace(0), 1);
  EXPECT_EQ(NextFace(1), 2);
  EXPECT_EQ(NextFace(2), 0);
  EXPECT_EQ(NextFace(7), 0);
  EXPECT_EQ(PhotoFileName(7, 9), "7_9.jpg");
  EXPECT_EQ(PhotoFileName(65535, 0), "65535_0.jpg");
}

struct Case {
  const char* what;
  MouseEvent event;
  MouseButton button;
  HeldKeys keys;
  bool photoOpen, loaded;
  FaceAction action;
};

TEST(FaceMouseAction, ClickStepsShiftShowsRightMenu) {
  using E = MouseEvent;
  using B = MouseButton;
  using F = FaceAction;
  // HeldKeys is filled in the order shift, ctrl, alt.
  const HeldKeys none{}, shift{true, false, false}, ctrl{false, true, false}, alt{false, false, true},
      shiftCtrl{true, true, false};
  // A left press with any one modifier shows the photo. A left release steps the face unless shift
  // alone is held, and a right release opens the players menu whatever the keys. Without a loaded
  // file none of these happens, and an open photo blocks showing and stepping. Right presses and
  // the other button do nothing.
  const Case cases[] = {
      {"plain press", E::Press, B::Left, none, false, true, F::Nothing},
      {"plain release steps", E::Release, B::Left, none, false, true, F::NextFace},
      {"shift press shows", E::Press, B::Left, shift, false, true, F::ShowPhoto},
      {"ctrl press shows", E::Press, B::Left, ctrl, false, true, F::ShowPhoto},
      {"alt press shows", E::Press, B::Left, alt, false, true, F::ShowPhoto},
      {"shift release keeps", E::Release, B::Left, shift, false, true, F::Nothing},
      {"ctrl release steps", E::Release, B::Left, ctrl, false, true, F::NextFace},
      {"shift+ctrl release steps", E::Release, B::Left, shiftCtrl, false, true, F::NextFace},
      {"photo open: no show", E::Press, B::Left, shift, true, true, F::Nothing},
      {"photo open: no step", E::Release, B::Left, none, true, true, F::Nothing},
      {"no file: no step", E::Release, B::Left, none, false, false, F::Nothing},
      {"no file: no photo", E::Press, B::Left, shift, false, false, F::Nothing},
      {"right release menu", E::Release, B::Right, none, false, true, F::PlayersMenu},
      {"right release with keys", E::Release, B::Right, shift, false, true, F::PlayersMenu},
      {"right press", E::Press, B::Right, none, false, true, F::Nothing},
      {"no file: no menu", E::Release, B::Right, none, false, false, F::Nothing},
      {"middle button", E::Release, B::Other, none, false, true, F::Nothing},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FaceMouseAction(c.event, c.button, c.keys, c.photoOpen, c.loaded), c.action) << c.what;
}

}  // namespace
}  // namespace drib
