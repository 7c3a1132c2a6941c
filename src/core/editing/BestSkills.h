#pragma once

#include <array>
#include <string>

namespace drib {

// The seven skills in grid order: PA, VE, HE, TA, CO, SP, FI.
using SevenSkills = std::array<int, 7>;

// The letter of each skill, in grid order.
inline constexpr std::array<char, 7> kSkillLetters = {'P', 'V', 'H', 'T', 'C', 'S', 'F'};

// For each skill in grid order, its priority rank for a position: 0 is the
// most important, 6 the least. Positions are the position list's indices
// 0..7 ("G" to "A"); "M" has two orders, chosen by `defenderMidfield`. A
// position outside 0..7 is ranked like "G".
SevenSkills SkillPriorityOrder(int position, bool defenderMidfield);

// The letters of the three best skills of a player, best first. A skill s
// counts as s - 8 when it is 8 or more; among equal counts the skill of the
// smaller priority rank comes first.
std::string BestThreeSkills(const SevenSkills& skills, int position, bool defenderMidfield);

}  // namespace drib
