/*
 * Builds the 16-pixel Open and Save tool-button pictures from character art, where each string is
 * one row of a picture and a legend maps each character to a colour. DrawOpenButton and
 * DrawSaveButton each pair one art table with its legend and pass both to DrawButton. DrawButton
 * starts a square canvas filled with the tool-button background and stamps the art onto it.
 */
#include <string_view>
#include <vector>

#include "Canvas.h"
#include "Pictures.h"

namespace drib::pictures {
namespace {

// Both art tables are 16 strings of 16 characters, so the art exactly covers a canvas of this
// side.
constexpr int kButtonSize = 16;

// An open manila folder: 'y' its back, 'Y' the front flap, 'p' a sheet of paper.
const std::vector<std::string_view> kOpenFolder = {
    "................",
    "................",
    ".oooo...........",
    "oyyyyo..........",
    "oyyyyyooooooooo.",
    "oyyyyyyyyyyyyyo.",
    "oyyppppppppppyo.",
    "oyypoooooooooooo",
    "oyyoYYYYYYYYYYYo",
    "oyoYYYYYYYYYYYo.",
    "oyoYYYYYYYYYYYo.",
    "ooYYYYYYYYYYYo..",
    "ooYYYYYYYYYYYo..",
    "oooooooooooooo..",
    "................",
    "................",
};

// A floppy disk: 'b' its body, 'm' the metal shutter with its slot 'd', 'w'
// the label with lines 'l'.
const std::vector<std::string_view> kFloppyDisk = {
    "................",
    ".ooooooooooooo..",
    ".obbmmmmmmmmbbo.",
    ".obbmmmmmddmbbo.",
    ".obbmmmmmddmbbo.",
    ".obbmmmmmddmbbo.",
    ".obbmmmmmmmmbbo.",
    ".obbbbbbbbbbbbo.",
    ".obbbbbbbbbbbbo.",
    ".obwwwwwwwwwwbo.",
    ".obwllllllllwbo.",
    ".obwwwwwwwwwwbo.",
    ".obwllllllllwbo.",
    ".obwwwwwwwwwwbo.",
    ".oooooooooooooo.",
    "................",
};

Bmp8 DrawButton(const std::vector<std::string_view>& art, const Legend& legend) {
  Canvas canvas(kButtonSize, kButtonSize, kToolButtonBackground);
  canvas.stamp(0, 0, art, legend);
  return canvas.image();
}

}  // namespace

Bmp8 DrawOpenButton() {
  // '.' takes the same colour as the canvas fill, so the space around the folder matches the
  // button face.
  return DrawButton(kOpenFolder, {{'.', kToolButtonBackground},
                                  {'o', BmpColor{96, 72, 16}},
                                  {'y', BmpColor{214, 170, 60}},
                                  {'Y', BmpColor{250, 212, 100}},
                                  {'p', BmpColor{255, 255, 255}}});
}

Bmp8 DrawSaveButton() {
  // 'd' shares the body colour of 'b', so the slot in the shutter shows the disk body through it.
  return DrawButton(kFloppyDisk, {{'.', kToolButtonBackground},
                                  {'o', BmpColor{16, 24, 64}},
                                  {'b', BmpColor{40, 72, 160}},
                                  {'m', BmpColor{196, 200, 208}},
                                  {'d', BmpColor{40, 72, 160}},
                                  {'w', BmpColor{250, 250, 250}},
                                  {'l', BmpColor{150, 160, 190}}});
}

}  // namespace drib::pictures
