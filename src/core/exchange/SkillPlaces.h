#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace drib::exchange {

// Where each skill sits in the four skill bytes of a player: PA is the whole
// first byte, the others are the high or low nibble of a pair byte.
struct SkillPlace {
  std::size_t byte;
  int shift;  // 4 for the high nibble, 0 for the low one
  int mask;   // 0xFF for a whole byte, 0x0F for a nibble
};
// In the order of kSkillHeads: PA, VE, HE, TA, CO, SP, FI.
inline constexpr std::array<SkillPlace, 7> kSkillPlaces = {{
    {0, 0, 0xFF}, {1, 4, 0x0F}, {1, 0, 0x0F}, {2, 4, 0x0F}, {2, 0, 0x0F}, {3, 4, 0x0F}, {3, 0, 0x0F}}};

inline int ReadSkill(std::span<const std::uint8_t> skillBytes, const SkillPlace& place) {
  return (skillBytes[place.byte] >> place.shift) & place.mask;
}

inline void WriteSkill(std::span<std::uint8_t> skillBytes, const SkillPlace& place, int value) {
  std::uint8_t& byte = skillBytes[place.byte];
  byte = static_cast<std::uint8_t>((byte & ~(place.mask << place.shift)) | ((value & place.mask) << place.shift));
}

}  // namespace drib::exchange
