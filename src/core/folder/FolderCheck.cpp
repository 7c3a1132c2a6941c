#include "folder/FolderCheck.h"

#include <array>
#include <map>
#include <string_view>

#include "teamdata/ReferenceTables.h"
#include "valuation/PriceTable.h"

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

struct KitCheck {
  Kit kit;
  KitField field;
  std::string_view name;
  int highest;
};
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

std::string Above(std::string_view field, int value, int highest) {
  return std::string(field) + " " + std::to_string(value) + " is above " + std::to_string(highest);
}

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
  const auto note = [&](std::optional<std::size_t> player, std::string what) {
    findings.push_back({file.fileName, t, player, std::move(what)});
  };
  if (team.division() > kHighestDivision) note({}, Above("division", team.division(), kHighestDivision));
  for (const KitCheck& check : kKitChecks)
    if (const int value = team.kit(check.kit, check.field); value > check.highest)
      note({}, Above(check.name, value, check.highest));
  std::array<bool, TeamRecord::kPlayerCount> seen{};
  bool permutation = true;
  for (std::size_t k = 0; k < TeamRecord::kPlayerCount; ++k) {
    const std::uint8_t entry = team.lineup(k);
    permutation = permutation && entry < seen.size() && !seen[entry];
    if (entry < seen.size()) seen[entry] = true;
  }
  if (!permutation) note({}, "lineup is not a permutation of 0..15");
  for (std::size_t p = 0; p < TeamRecord::kPlayerCount; ++p) {
    const PlayerRecord& player = team.players[p];
    if (player.nationality() > kHighestNationality)
      note(p, Above("nationality", player.nationality(), kHighestNationality));
    if (player.valueIndex() > kHighestPrice) note(p, Above("valueIndex", player.valueIndex(), kHighestPrice));
  }
}

std::string Place(const FolderFile& file, std::size_t team) {
  return file.fileName + " team " + std::to_string(team);
}

void CheckGeneralNumbers(const std::vector<FolderFile>& files, std::vector<Finding>& findings) {
  std::map<int, std::vector<std::pair<std::size_t, std::size_t>>> users;
  for (std::size_t f = 0; f < files.size(); ++f)
    for (std::size_t t = 0; t < files[f].teams.teamCount(); ++t)
      users[files[f].teams.teams[t].generalNumber()].push_back({f, t});
  for (const auto& [number, teams] : users) {
    if (teams.size() < 2) continue;
    for (std::size_t i = 0; i < teams.size(); ++i) {
      std::string others;
      for (std::size_t j = 0; j < teams.size(); ++j)
        if (j != i) others += (others.empty() ? "" : ", ") + Place(files[teams[j].first], teams[j].second);
      findings.push_back({files[teams[i].first].fileName, teams[i].second, {},
                          "generalNumber " + std::to_string(number) + " is also used by " + others});
    }
  }
}

}  // namespace

std::vector<Finding> CheckFolder(const std::vector<FolderFile>& files) {
  std::vector<Finding> findings;
  for (const FolderFile& file : files) {
    if (file.packed) {
      findings.push_back({file.fileName, {}, {}, "is packed (RNC); unpack it to read or edit it"});
      continue;
    }
    CheckLength(file, findings);
    for (std::size_t t = 0; t < file.teams.teamCount(); ++t) CheckTeam(file, t, findings);
  }
  CheckGeneralNumbers(files, findings);
  return findings;
}

}  // namespace drib::folder
