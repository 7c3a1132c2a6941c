#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/teamdata/TeamFile.h"

namespace drib {

inline constexpr std::string_view kDefaultGeneralNumber = "1794";

// The general number typed for a new team, or the message that refuses it.
struct GeneralNumberAnswer {
  std::optional<int> number;
  std::string refusal;
};

// Checks the answer in this order: empty, longer than 4 characters, not a
// decimal number (blanks around it, a sign, a decimal point and an exponent
// are allowed), then a value that does not fit the two bytes of the field
// (0..65535). The number is rounded to the nearest whole number, halves to even.
GeneralNumberAnswer CheckGeneralNumber(std::string_view answer);

// A file holds at most 255 teams, and the editor opens no team file larger
// than TeamFile::kMaxFileSize (the bytes after the last record count): the
// refusal when `file` cannot take one more team, else empty.
std::string RefusalToAddTeam(const TeamFile& file);

// The new team: zero everywhere but the country number, its own index in the
// file, the general number and "NONAME" as team, coach and every player's name.
TeamRecord MakeAddedTeam(std::uint8_t countryNumber, std::uint8_t teamIndex, int generalNumber);

}  // namespace drib
