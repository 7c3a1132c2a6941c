/*
 * Gives accessors over a player's 38-byte record. PlaceOf maps each skill to a byte of the record
 * and to the part of that byte it occupies, and the getter and setter read or write only that
 * part. The name goes through the text codec over a fixed 22-byte window that starts at byte 3.
 */
#include "core/teamdata/PlayerRecord.h"

#include <span>

#include "core/teamdata/TextField.h"

namespace drib {
namespace {

// `offset` indexes `bytes`; `part` says whether the skill is the whole byte or its high or low
// nibble.
struct SkillPlace {
  std::size_t offset;
  enum Part { Whole, High, Low } part;
};

constexpr SkillPlace PlaceOf(Skill skill) {
  using O = PlayerRecord::Offset;
  switch (skill) {
    case Skill::PA: return {O::skillPA, SkillPlace::Whole};
    case Skill::VE: return {O::skillsVEHE, SkillPlace::High};
    case Skill::HE: return {O::skillsVEHE, SkillPlace::Low};
    case Skill::TA: return {O::skillsTACO, SkillPlace::High};
    case Skill::CO: return {O::skillsTACO, SkillPlace::Low};
    case Skill::SP: return {O::skillsSPFI, SkillPlace::High};
    case Skill::FI: return {O::skillsSPFI, SkillPlace::Low};
  }
  // Reached only for a value outside the seven enumerators; it falls back to PA's place.
  return {O::skillPA, SkillPlace::Whole};
}

}  // namespace

std::string PlayerRecord::playerName() const {
  return DecodeText(std::span(bytes).subspan(Offset::playerName, kPlayerNameWidth));
}

void PlayerRecord::setPlayerName(std::string_view raw) {
  EncodeText(raw, std::span(bytes).subspan(Offset::playerName, kPlayerNameWidth));
}

int PlayerRecord::skill(Skill which) const {
  const SkillPlace place = PlaceOf(which);
  const std::uint8_t byte = bytes[place.offset];
  switch (place.part) {
    // A whole byte ranges 0..255, a nibble 0..15. For example, byte 0x5A at skillsVEHE gives VE 5
    // and HE 10.
    case SkillPlace::Whole: return byte;
    case SkillPlace::High: return byte >> 4;
    case SkillPlace::Low: return byte & 0x0F;
  }
  return 0;
}

void PlayerRecord::setSkill(Skill which, int value) {
  const SkillPlace place = PlaceOf(which);
  std::uint8_t& byte = bytes[place.offset];
  switch (place.part) {
    case SkillPlace::Whole: byte = static_cast<std::uint8_t>(value); break;
    // Only the low 4 bits of `value` are kept and the other nibble is left as it was: setting HE
    // to 18 on 0x5A gives 0x52. For the whole byte, `value` is cut to 8 bits.
    case SkillPlace::High: byte = static_cast<std::uint8_t>(((value & 0x0F) << 4) | (byte & 0x0F)); break;
    case SkillPlace::Low: byte = static_cast<std::uint8_t>((byte & 0xF0) | (value & 0x0F)); break;
  }
}

}  // namespace drib
