/*
 * Draws the three player heads side by side into one 48 x 16 strip. Each Face pairs a 16 x 16
 * drawing with its own hair, skin, shade and mouth colours. DrawFaceStrip adds these to the
 * colours every head shares, builds a legend from them and stamps each drawing into its cell, left
 * to right by face code.
 */
#include <string_view>
#include <vector>

#include "Canvas.h"
#include "Pictures.h"

namespace drib::pictures {
namespace {

// Each head is square, so face code k starts at x = 16k and the strip is 48 wide.
constexpr int kFaceSize = 16;

struct Face {
  std::vector<std::string_view> art;  // 'h' hair, 's' skin, 'd' skin shade, 'm' mouth
  BmpColor hair;
  BmpColor skin;
  BmpColor skinShade;
  BmpColor mouth;
};

// The first two heads use the light skin pair and the third uses the dark one.
constexpr BmpColor kLightSkin{240, 196, 160};
constexpr BmpColor kLightSkinShade{206, 150, 116};
constexpr BmpColor kDarkSkin{122, 78, 50};
constexpr BmpColor kDarkSkinShade{86, 52, 32};

// In face-code order: neat black hair with a side parting, fuller red-brown
// hair over the ears, short-cropped black hair.
const Face kFaces[3] = {
    {{
         "................",
         "....oooooooo....",
         "...ohhhhhhhho...",
         "..ohhhhhhhhhho..",
         "..ohhhhhhhhhho..",
         "..ohsshhhhhhho..",
         "..ohssssssssho..",
         ".osssessssessso.",
         ".osssssssssssso.",
         "..ossssddsssso..",
         "..osssssssssso..",
         "...osssmmssso...",
         "....osssssso....",
         "....oossssoo....",
         "..ootttsstttoo..",
         ".otttttttttttto.",
     },
     {28, 28, 32}, kLightSkin, kLightSkinShade, {180, 80, 80}},
    {{
         "................",
         "....oooooooo....",
         "...ohhhhhhhho...",
         "..ohhhhhhhhhho..",
         ".ohhhhhhhhhhhho.",
         ".ohhhhhhhhhhhho.",
         ".ohhsssssssshho.",
         ".ohssessssessho.",
         ".ohssssssssssho.",
         "..ossssddsssso..",
         "..osssssssssso..",
         "...osssmmssso...",
         "....osssssso....",
         "....oossssoo....",
         "..ootttsstttoo..",
         ".otttttttttttto.",
     },
     {160, 66, 30}, kLightSkin, kLightSkinShade, {180, 80, 80}},
    {{
         "................",
         "................",
         "....oooooooo....",
         "...ohhhhhhhho...",
         "..ohhhhhhhhhho..",
         "..ohssssssssho..",
         "..osssssssssso..",
         ".osssessssessso.",
         ".osssssssssssso.",
         "..ossssddsssso..",
         "..osssssssssso..",
         "...osssmmssso...",
         "....osssssso....",
         "....oossssoo....",
         "..ootttsstttoo..",
         ".otttttttttttto.",
     },
     {20, 20, 20}, kDarkSkin, kDarkSkinShade, {70, 30, 26}},
};

}  // namespace

Bmp8 DrawFaceStrip() {
  Canvas canvas(3 * kFaceSize, kFaceSize, kFaceBackground);
  for (int code = 0; code < 3; ++code) {
    const Face& face = kFaces[code];
    // Rebuilt for every face because 'h', 's', 'd' and 'm' change with it. '.' maps to the
    // background colour rather than to no colour, so every pixel of the cell gets painted.
    const Legend legend = {
        {'.', kFaceBackground}, {'o', BmpColor{40, 30, 30}}, {'e', BmpColor{30, 30, 60}}, {'t', BmpColor{60, 90, 170}},
        {'h', face.hair},       {'s', face.skin},       {'d', face.skinShade},  {'m', face.mouth},
    };
    // Every drawing is 16 rows of 16 characters, so at x = 0, 16 or 32 it lies inside the 48 x 16
    // canvas, as stamp requires.
    canvas.stamp(code * kFaceSize, 0, face.art, legend);
  }
  // The canvas is local, so its image is returned by value.
  return canvas.image();
}

}  // namespace drib::pictures
