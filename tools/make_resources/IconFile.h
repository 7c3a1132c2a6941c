#pragma once

#include <vector>

#include "core/common/Bytes.h"
#include "core/editing/Bmp8.h"

namespace drib::pictures {

// The image of a Windows icon file (.ico) holding `images`, each stored as an
// 8-bit bitmap with an all-opaque mask: the pictures fill their squares to
// the edges. Sizes above 256 cannot be stored; throws std::invalid_argument.
Bytes EncodeIcon(const std::vector<Bmp8>& images);

}  // namespace drib::pictures
