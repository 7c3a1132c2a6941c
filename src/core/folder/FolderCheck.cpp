/*
 * Walks the decoded files of a data folder and collects findings about what the editor would not
 * show or would change. CheckFolder runs CheckLength and CheckTeam on each unpacked file, gives a
 * packed file one finding instead, then stamps each new finding with its file index.
 * CheckGeneralNumbers runs last over every file at once, since a general number clashes across
 * files, and sets its own file index. Findings come in file order, then ordered by general number.
 */
#include "core/folder/FolderCheck.h"

#include <algorithm>
#include <array>
#include <span>
#include <map>
#include <string_view>

#include "core/teamdata/ReferenceTables.h"
#include "core/valuation/PriceTable.h"

namespace drib::folder {
namespace {

using Kit = TeamRecord::Kit;
using KitField = TeamRecord::KitField;

// The highest value each list of the editor holds.
constexpr int kHighestNationality = static_cast<int>(kNationalityCount) - 1;
constexpr int kHighestDivision = static_cast<int>(kDivisionCount) - 1;
constexpr int kHighestPrice = static_cast<int>(kPriceCount) - 1;
constexpr int kHighestShirtStyle = 3;
constexpr int kHighestColour = 9;
constexpr int kHighestSkill = 15;
constexpr int kHighestShirtNumberShown = 99;  // the box takes two digits

// One row per kit field to bound: which kit, which field, the name used in findings, and the
// highest value allowed.
struct KitCheck {
  Kit kit;
  KitField field;
  std::string_view name;
  int highest;
};
// Drives the single loop in CheckTeam that checks both kits' style and four colours.
constexpr std::array<KitCheck, 10> kKitChecks = {{
    {Kit::Home, KitField::Style, "homeShirtStyle", kHighestShirtStyle},
    {Kit::Home, KitField::First, "homeFirstColor", kHighestColour},
    {Kit::Home, KitField::Second, "homeSecondColor", kHighestColour},
    {Kit::Home, KitField::Shorts, "homeShortsColor", kHighestColour},
    {Kit::Home, KitField::Socks, "homeSocksColor", kHighestColour},
    {Kit::Away, KitField::Style, "awayShirtStyle", kHighestShirtStyle},
    {Kit::Away, KitField::First, "awayFirstColor", kHighestColour},
    {Kit::Away, KitField::Second, "awaySecondColor", kHighestColour},
    {Kit::Away, KitField::Shorts, "awayShortsColor", kHighestColour},
    {Kit::Away, KitField::Socks, "awaySocksColor", kHighestColour},
}};

// Gives, for example, "homeFirstColor 12 is above 9".
std::string Above(std::string_view field, int value, int highest) {
  return std::string(field) + " " + std::to_string(value) + " is above " + std::to_string(highest);
}

// A text field holds bytes after its first zero: the editor shows the text
// up to the zero and writes zeros after it.
bool HasBytesAfterZero(std::span<const std::uint8_t> field) {
  // With no zero, find returns the end and any_of sees an empty range, so a name that fills its
  // whole width is not flagged; the bytes 'A','B',0,'C' are.
  const auto zero = std::find(field.begin(), field.end(), 0);
  return std::any_of(zero, field.end(), [](std::uint8_t b) { return b != 0; });
}
constexpr const char* kBytesAfterZero = " holds bytes after its first zero, which the editor clears";

// RecordOffset(count) is where a record after the last would start, so it is the length the team
// count needs; a shorter or longer image gives one finding for the file as a whole, with no team,
// player or field.
void CheckLength(const FolderFile& file, std::vector<Finding>& findings) {
  const std::size_t count = file.teams.teamCount();
  const std::size_t needed = TeamFile::RecordOffset(count);
  const std::string teams = std::to_string(count) + (count == 1 ? " team needs " : " teams need ");
  if (file.image.size() < needed)
    findings.push_back({file.fileName, {}, {},
                        teams + std::to_string(needed) + " bytes; the file has only " +
                            std::to_string(file.image.size())});
  else if (file.image.size() > needed)
    findings.push_back({file.fileName, {}, {},
                        teams + std::to_string(needed) + " bytes; the file has " +
                            std::to_string(file.image.size() - needed) + " more after the last team"});
}

void CheckTeam(const FolderFile& file, std::size_t t, std::vector<Finding>& findings) {
  const TeamRecord& team = file.teams.teams[t];
  // Every finding of this team carries the file name and team index; `player` is empty for the
  // team's own fields.
  const auto note = [&](std::optional<std::size_t> player, std::string what, std::string field) {
    findings.push_back({file.fileName, t, player, std::move(what), std::move(field)});
  };
  const auto above = [&](std::optional<std::size_t> player, std::string_view field, int value, int highest) {
    // Only a value strictly above the highest is reported; the highest itself passes.
    if (value > highest) note(player, Above(field, value, highest), std::string(field));
  };
  const auto text = [&](std::optional<std::size_t> player, std::string_view field,
                        std::span<const std::uint8_t> bytes) {
    if (HasBytesAfterZero(bytes)) note(player, std::string(field) + kBytesAfterZero, std::string(field));
  };
  text({}, "teamName", std::span(team.head).subspan(TeamRecord::Offset::teamName, TeamRecord::kTeamNameWidth));
  above({}, "division", team.division(), kHighestDivision);
  for (const KitCheck& check : kKitChecks) above({}, check.name, team.kit(check.kit, check.field), check.highest);
  text({}, "coachName", std::span(team.head).subspan(TeamRecord::Offset::coachName, TeamRecord::kCoachNameWidth));
  // Each of the 16 line-up entries must be below 16 and not seen before; with 16 entries and 16
  // slots this means every index appears exactly once.
  std::array<bool, TeamRecord::kPlayerCount> seen{};
  bool permutation = true;
  for (std::size_t k = 0; k < TeamRecord::kPlayerCount; ++k) {
    const std::uint8_t entry = team.lineup(k);
    // Once false it stays false, but seen is still filled, so a team gives one finding however
    // many entries are wrong: a duplicate 3 fails at its second sight.
    permutation = permutation && entry < seen.size() && !seen[entry];
    if (entry < seen.size()) seen[entry] = true;
  }
  if (!permutation) note({}, "lineup is not a permutation of 0..15", "lineup");
  for (std::size_t p = 0; p < TeamRecord::kPlayerCount; ++p) {
    const PlayerRecord& player = team.players[p];
    above(p, "nationality", player.nationality(), kHighestNationality);
    // Shirt numbers of 100 and more are reported because the box takes two digits.
    if (player.shirtNumber() > kHighestShirtNumberShown)
      note(p, "shirtNumber " + std::to_string(player.shirtNumber()) + " has more than the 2 digits the editor's box takes",
           "shirtNumber");
    text(p, "playerName", std::span(player.bytes).subspan(PlayerRecord::Offset::playerName,
                                                          PlayerRecord::kPlayerNameWidth));
    // kSkillHeads[k] supplies the name suffix for kAllSkills[k], so a finding reads like
    // "skills.<head> 17 is above 15".
    for (std::size_t k = 0; k < kAllSkills.size(); ++k)
      above(p, std::string("skills.") + kSkillHeads[k], player.skill(kAllSkills[k]), kHighestSkill);
    above(p, "valueIndex", player.valueIndex(), kHighestPrice);
  }
}

std::string Place(const FolderFile& file, std::size_t team) {
  return file.fileName + " team " + std::to_string(team);
}

// Groups every team of every file by general number; packed files add nothing because their
// decoded teams are empty.
void CheckGeneralNumbers(const std::vector<FolderFile>& files, std::vector<Finding>& findings) {
  std::map<int, std::vector<std::pair<std::size_t, std::size_t>>> users;
  for (std::size_t f = 0; f < files.size(); ++f)
    for (std::size_t t = 0; t < files[f].teams.teamCount(); ++t)
      users[files[f].teams.teams[t].generalNumber()].push_back({f, t});
  // std::map visits numbers in ascending order, so the findings come out sorted by number.
  for (const auto& [number, teams] : users) {
    if (teams.size() < 2) continue;
    // Each sharer gets its own finding naming all the others: three teams on number 7 give three
    // findings, each listing two places.
    for (std::size_t i = 0; i < teams.size(); ++i) {
      std::string others;
      for (std::size_t j = 0; j < teams.size(); ++j)
        if (j != i) others += (others.empty() ? "" : ", ") + Place(files[teams[j].first], teams[j].second);
      // The sixth value sets fileIndex here, since these findings are added after CheckFolder's
      // stamping loop.
      findings.push_back({files[teams[i].first].fileName, teams[i].second, {},
                          "generalNumber " + std::to_string(number) + " is also used by " + others, "generalNumber",
                          teams[i].first});
    }
  }
}

}  // namespace

std::vector<Finding> CheckFolder(const std::vector<FolderFile>& files) {
  std::vector<Finding> findings;
  for (std::size_t f = 0; f < files.size(); ++f) {
    const FolderFile& file = files[f];
    // Marks where this file's findings start, so the loop below stamps only them.
    const std::size_t first = findings.size();
    if (file.packed) {
      findings.push_back({file.fileName, {}, {}, "is packed (RNC); unpack it to read or edit it"});
    } else {
      CheckLength(file, findings);
      for (std::size_t t = 0; t < file.teams.teamCount(); ++t) CheckTeam(file, t, findings);
    }
    // CheckLength and CheckTeam leave fileIndex at 0; it is set here for the findings this file
    // added.
    for (std::size_t i = first; i < findings.size(); ++i) findings[i].fileIndex = f;
  }
  CheckGeneralNumbers(files, findings);
  return findings;
}

}  // namespace drib::folder
