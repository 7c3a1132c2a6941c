#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace drib {

enum class Skill { PA, VE, HE, TA, CO, SP, FI };
inline constexpr std::array<Skill, 7> kAllSkills = {Skill::PA, Skill::VE, Skill::HE, Skill::TA,
                                                    Skill::CO, Skill::SP, Skill::FI};
inline constexpr std::array<const char*, 7> kSkillHeads = {"PA", "VE", "HE", "TA", "CO", "SP", "FI"};

// One player: a 38-byte image. Every byte that has no accessor is carried as read.
struct PlayerRecord {
  static constexpr std::size_t kSize = 38;
  struct Offset {
    static constexpr std::size_t nationality = 0;
    static constexpr std::size_t shirtNumber = 2;
    static constexpr std::size_t playerName = 3;
    static constexpr std::size_t positionFace = 26;
    static constexpr std::size_t skillPA = 28;
    static constexpr std::size_t skillsVEHE = 29;
    static constexpr std::size_t skillsTACO = 30;
    static constexpr std::size_t skillsSPFI = 31;
    static constexpr std::size_t valueIndex = 32;
  };
  static constexpr std::size_t kPlayerNameWidth = 22;

  std::array<std::uint8_t, kSize> bytes{};

  std::uint8_t nationality() const { return bytes[Offset::nationality]; }
  void setNationality(std::uint8_t v) { bytes[Offset::nationality] = v; }
  std::uint8_t shirtNumber() const { return bytes[Offset::shirtNumber]; }
  void setShirtNumber(std::uint8_t v) { bytes[Offset::shirtNumber] = v; }
  std::uint8_t positionFace() const { return bytes[Offset::positionFace]; }
  void setPositionFace(std::uint8_t v) { bytes[Offset::positionFace] = v; }
  std::uint8_t valueIndex() const { return bytes[Offset::valueIndex]; }
  void setValueIndex(std::uint8_t v) { bytes[Offset::valueIndex] = v; }

  // The name as stored: raw code-page bytes up to the first zero.
  std::string playerName() const;
  void setPlayerName(std::string_view raw);

  // PA is a whole byte; the other six are nibbles of three pair bytes.
  int skill(Skill which) const;
  void setSkill(Skill which, int value);
};

}  // namespace drib
