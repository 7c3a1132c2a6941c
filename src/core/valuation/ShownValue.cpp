#include "core/valuation/ShownValue.h"

#include <algorithm>

#include "core/editing/SkillRules.h"
#include "core/valuation/PriceTable.h"

namespace drib {

int ValueIndexOfShownSkills(const std::array<std::string_view, 7>& texts) {
  std::array<int, 7> s{};
  // Checked boxes hold 0..15; holding any other number to that range keeps
  // the index within the table whatever a box shows.
  for (std::size_t k = 0; k < s.size(); ++k) s[k] = std::clamp(ShownSkill(texts[k]), 0, kHighestSkill);
  return ValueFromSkills(s[0], s[1], s[2], s[3], s[4], s[5], s[6]);
}

}  // namespace drib
