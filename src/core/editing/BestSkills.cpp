#include "core/editing/BestSkills.h"

#include <algorithm>
#include <numeric>

namespace drib {
namespace {

constexpr int kMidfield = 6;

// Ranks per position, skills in grid order PA VE HE TA CO SP FI.
constexpr std::array<SevenSkills, 8> kRanks = {{
    // "G": the seven skills are outfield skills, none of them is a keeper's
    // own. A keeper is judged by his work in the air and at the feet of a
    // forward coming through, then by the ball he plays out and his speed
    // off the line; ball control and volleying hardly matter, finishing
    // least of all. So heading leads, then tackling, passing and speed.
    {2, 4, 0, 1, 5, 3, 6},
    {2, 3, 4, 1, 5, 0, 6},  // "RB"
    {2, 3, 4, 0, 5, 1, 6},  // "LB"
    {2, 4, 1, 0, 5, 3, 6},  // "D"
    {2, 6, 4, 3, 1, 0, 5},  // "RW"
    {2, 6, 4, 3, 0, 1, 5},  // "LW"
    {0, 2, 3, 6, 1, 4, 5},  // "M"
    {5, 3, 1, 6, 4, 2, 0},  // "A"
}};
constexpr SevenSkills kDefenderMidfieldRanks = {1, 4, 3, 0, 2, 5, 6};

int Unmarked(int skill) { return skill >= 8 ? skill - 8 : skill; }

}  // namespace

SevenSkills SkillPriorityOrder(int position, bool defenderMidfield) {
  if (position == kMidfield && defenderMidfield) return kDefenderMidfieldRanks;
  return kRanks[position >= 0 && position < static_cast<int>(kRanks.size()) ? position : 0];
}

std::string BestThreeSkills(const SevenSkills& skills, int position, bool defenderMidfield) {
  const SevenSkills ranks = SkillPriorityOrder(position, defenderMidfield);
  std::array<int, 7> order{};
  std::iota(order.begin(), order.end(), 0);
  // Higher unmarked value first; the smaller rank decides a tie.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const int va = Unmarked(skills[a]), vb = Unmarked(skills[b]);
    return va != vb ? va > vb : ranks[a] < ranks[b];
  });
  return {kSkillLetters[order[0]], kSkillLetters[order[1]], kSkillLetters[order[2]]};
}

}  // namespace drib
