#pragma once

#include <QImage>

#include "editing/RgbImage.h"

// A picture drawn in the core, for a window to show.
QImage ToQImage(const drib::RgbImage& image);
