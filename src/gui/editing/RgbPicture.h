#pragma once

#include <QImage>

#include "core/editing/RgbImage.h"

// A picture drawn in the core, for a window to show.
QImage ToQImage(const drib::RgbImage& image);

namespace drib {
struct BmpPicture;
}

// A picture read from a bitmap, see-through where its alpha says so.
QImage ToQImage(const drib::BmpPicture& picture);
