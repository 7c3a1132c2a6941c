/*
 * Turns the text of a row's seven skill boxes into skill values.
 */
#include "gui/editing/SkillBoxes.h"

#include <QLineEdit>
#include <algorithm>

#include "core/editing/SkillRules.h"

drib::SevenSkills ShownSkills(const std::array<QLineEdit*, 7>& boxes) {
  drib::SevenSkills skills{};
  for (std::size_t k = 0; k < skills.size(); ++k) {
    const auto value = drib::ParseNumber(boxes[k]->text().toStdString());
    // Rounds half to even, then clamps: 7.5 gives 8, 6.5 gives 6, 20 gives 15, -3 gives 0.
    skills[k] = value ? static_cast<int>(std::clamp<long long>(drib::RoundHalfEven(*value), 0, 15)) : 0;
  }
  return skills;
}
