#pragma once

#include <array>

#include "core/editing/BestSkills.h"

class QLineEdit;

// The seven skills a grid row's boxes show, PA to FI; a box whose text is no
// number counts 0, and each is held within 0..15.
drib::SevenSkills ShownSkills(const std::array<QLineEdit*, 7>& boxes);
