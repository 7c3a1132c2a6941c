#pragma once

#include <array>

#include "core/editing/BestSkills.h"

class QLabel;

// Draws the rating of the team on show into `picPower`: the coloured bar and
// the percentage over it, from the skills of the sixteen grid rows as shown.
void DrawTeamRating(QLabel* picPower, const std::array<drib::SevenSkills, 16>& shownSkills);
