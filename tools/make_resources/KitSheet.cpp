/*
 * Draws the sheet of three kit templates side by side. Each template is one shirt drawing stamped
 * at the top of its column, with the legs drawing shared by all three stamped directly below it.
 * Every character maps to a colour, grass included, so the stamps cover the whole 81 x 36 sheet.
 */
#include <string_view>
#include <vector>

#include "Canvas.h"
#include "Pictures.h"

namespace drib::pictures {
namespace {

// Also the length of every row in kShirts and kLegs, so drawing d starts at x = 27d.
constexpr int kDrawingWidth = 27;
// Each shirt drawing has 16 rows, so the legs start right under it, and 16 + 20 leg rows fill the
// 36-pixel height.
constexpr int kShortsTop = 16;

// '1' and '2' are the two shirt markers, 's' the shorts marker, 'y' the socks
// marker; the rest keep their colour. Drawing 0: plain body with contrasting
// raglan sleeves and collar; drawing 1: vertical stripes; drawing 2: hoops.
const std::vector<std::string_view> kShirts[3] = {
    {
        "...........................",
        "........ooooooooooo........",
        "......oo1111ooo1111oo......",
        "....oo1122221o1222211oo....",
        "...o1112222221222222111o...",
        "..o111122222222222221111o..",
        ".o11111222222222222211111o.",
        "o1111112222222222222111111o",
        "o11111o2222222222222o11111o",
        ".o111o222222222222222o111o.",
        "..ooo.o2222222222222o.ooo..",
        "......o2222222222222o......",
        "......o2222222222222o......",
        "......o2222222222222o......",
        "......o2222222222222o......",
        "......ooooooooooooooo......",
    },
    {
        "...........................",
        "........ooooooooooo........",
        "......oo1111ooo1111oo......",
        "....oo1122111o1112211oo....",
        "...o1111221121211221111o...",
        "..o111112211222112211111o..",
        ".o11111122112221122111111o.",
        "o1111111221122211221111111o",
        "o11111o1221122211221o11111o",
        ".o111o112211222112211o111o.",
        "..ooo.o1221122211221o.ooo..",
        "......o1221122211221o......",
        "......o1221122211221o......",
        "......o1221122211221o......",
        "......o1221122211221o......",
        "......ooooooooooooooo......",
    },
    {
        "...........................",
        "........ooooooooooo........",
        "......oo2222ooo2222oo......",
        "....oo2222222o2222222oo....",
        "...o1111111112111111111o...",
        "..o111111111111111111111o..",
        ".o22222222222222222222222o.",
        "o2222222222222222222222222o",
        "o11111o1111111111111o11111o",
        ".o111o111111111111111o111o.",
        "..ooo.o2222222222222o.ooo..",
        "......o2222222222222o......",
        "......o1111111111111o......",
        "......o1111111111111o......",
        "......o2222222222222o......",
        "......ooooooooooooooo......",
    },
};

// Shorts, knees, socks and boots, the same under every shirt.
const std::vector<std::string_view> kLegs = {
    "......ossssssssssssso......",
    "......ossssssssssssso......",
    "......ossssssssssssso......",
    "......ossssssssssssso......",
    "......ossssssssssssso......",
    "......ossssssssssssso......",
    "......osssssooossssso......",
    "......oooooo...oooooo......",
    ".......okkko...okkko.......",
    ".......okkko...okkko.......",
    ".......oyyyo...oyyyo.......",
    ".......oyyyo...oyyyo.......",
    ".......oyyyo...oyyyo.......",
    ".......oyyyo...oyyyo.......",
    ".......oyyyo...oyyyo.......",
    ".......oyyyo...oyyyo.......",
    ".....obbbbo.....obbbbo.....",
    ".....obbbbo.....obbbbo.....",
    "...........................",
    "...........................",
};

// '.' maps to a colour rather than to no colour, so stamping repaints the grass too. The sheet's
// background is also read from this entry.
const Legend kKitLegend = {
    {'.', BmpColor{0, 100, 0}},     // grass, darker than the green kit colour
    {'o', BmpColor{20, 20, 20}},    // outline
    {'1', BmpColor{255, 0, 0}},     // shirt marker
    {'2', BmpColor{0, 0, 255}},     // shirt marker
    {'s', BmpColor{51, 136, 0}},    // shorts marker
    {'y', BmpColor{255, 255, 0}},   // socks marker
    {'k', BmpColor{230, 176, 140}}, // knees
    {'b', BmpColor{52, 52, 60}},    // boots
};

}  // namespace

Bmp8 DrawKitSheet() {
  // at() throws if '.' is absent; here the dereferenced optional holds the grass colour.
  Canvas canvas(3 * kDrawingWidth, 36, *kKitLegend.at('.'));
  // Drawings 0, 1 and 2 go to x = 0, 27 and 54.
  for (int drawing = 0; drawing < 3; ++drawing) {
    canvas.stamp(drawing * kDrawingWidth, 0, kShirts[drawing], kKitLegend);
    // The shirt and legs drawings do not overlap, so their order does not matter.
    canvas.stamp(drawing * kDrawingWidth, kShortsTop, kLegs, kKitLegend);
  }
  return canvas.image();
}

}  // namespace drib::pictures
