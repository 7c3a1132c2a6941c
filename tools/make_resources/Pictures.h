#pragma once

#include "core/editing/Bmp8.h"

// The program's own pictures, drawn from code so that they can be redrawn
// and reviewed like any other source.
namespace drib::pictures {

// 81 x 36: three kit drawings 27 x 36 side by side, painted in the marker
// colours that the kit drawing replaces by the team's colours.
Bmp8 DrawKitSheet();

// 64 x 177: ten star rows 64 x 16 at y = 18k, row k showing k + 1 half stars.
Bmp8 DrawStarSheet();

// 48 x 16: three heads 16 x 16 side by side, in face-code order.
Bmp8 DrawFaceStrip();

// 150 x 200: a pitch seen from above, the goalkeeper's end at the top.
Bmp8 DrawPitch();

// 16 x 16 tool button pictures on kToolButtonBackground.
Bmp8 DrawOpenButton();
Bmp8 DrawSaveButton();

// size x size (32 for the window icon): a football on grass, square to the edges.
Bmp8 DrawWindowIcon(int size = 32);

// 64 x 64: a club crest; each variant differs in shape, field, colours and emblem.
Bmp8 DrawTeamLogo(int variant);

inline constexpr BmpColor kToolButtonBackground{240, 240, 240};
inline constexpr BmpColor kFaceBackground{216, 216, 216};
inline constexpr BmpColor kLogoBackground{240, 240, 240};

}  // namespace drib::pictures
