/*
 * Prepares what adding a team needs. The typed general number is validated and rounded, the file
 * is tested for room, and a new record is filled with its numbers and placeholder names. Each
 * check returns its refusal as text rather than failing.
 */
#include "core/exchange/AddTeam.h"

#include <cmath>
#include <cstdlib>
#include <regex>

namespace drib {
namespace {
constexpr std::size_t kMaxAnswerLength = 4;
constexpr int kMaxGeneralNumber = 65535;
constexpr std::string_view kNewName = "NONAME";

bool IsDecimalNumber(const std::string& text) {
  // Accepts forms such as " 7 ", ".5" and "1e3". Hexadecimal text and "inf", which strtod would
  // also read, do not match.
  static const std::regex number(R"(\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*)");
  return std::regex_match(text, number);
}
}  // namespace

GeneralNumberAnswer CheckGeneralNumber(std::string_view answer) {
  if (answer.empty()) return {std::nullopt, "Team not added. Numeric value is empty."};
  // The length is checked before the pattern, so a long valid number is refused as too long.
  if (answer.size() > kMaxAnswerLength) return {std::nullopt, "Team not added. Too long numeric value of Team ID"};
  const std::string text(answer);
  if (!IsDecimalNumber(text)) return {std::nullopt, "Team not added. Not numeric value of Team ID"};
  // "1e5" reads as 100000 and is refused below. "-0.4" rounds to -0 and passes as 0.
  const double rounded = std::nearbyint(std::strtod(text.c_str(), nullptr));  // the default rounding: halves to even
  if (rounded < 0 || rounded > kMaxGeneralNumber)
    return {std::nullopt, "Team not added. The General Team Number must be a whole number from 0 to 65535."};
  return {static_cast<int>(rounded), {}};
}

std::string RefusalToAddTeam(const TeamFile& file) {
  if (file.teamCount() >= TeamFile::kMaxTeams) return "Team not added. A team file holds at most 255 teams.";
  // The bytes after the last record move behind the new team: the file grows by a record.
  if (TeamFileSize(file) + TeamRecord::kSize > TeamFile::kMaxFileSize)
    return "Team not added. With the " + std::to_string(file.trailer.size()) +
           " bytes after its last team, the team file would be larger than " +
           std::to_string(TeamFile::kMaxFileSize) + " bytes, the most the editor opens.";
  // An empty text means the team may be added.
  return "";
}

TeamRecord MakeAddedTeam(std::uint8_t countryNumber, std::uint8_t teamIndex, int generalNumber) {
  TeamRecord team;
  team.setCountryNumber(countryNumber);
  team.setTeamIndex(teamIndex);
  team.setGeneralNumber(generalNumber);
  team.setTeamName(kNewName);
  team.setCoachName(kNewName);
  // Each player in the record gets the same placeholder name.
  for (PlayerRecord& player : team.players) player.setPlayerName(kNewName);
  return team;
}

}  // namespace drib
