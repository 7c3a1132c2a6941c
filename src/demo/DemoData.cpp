/*
 * Builds invented team files from a single seeded std::mt19937, so every name, kit, line-up and
 * player byte follows from the seed alone. MakeTeamFile fills each team and then its sixteen
 * players in a fixed order of draws. NationalityOfTeam, SurName and FillPlayer all take from that
 * same generator, so adding or reordering a draw changes every value drawn after it.
 * MakeTeamFileBytes encodes the result, and WriteDemoFolder writes one file for each entry of
 * kDemoFolder, with a seed derived from its country number.
 */
#include "demo/DemoData.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <string_view>

#include "core/common/FileIO.h"
#include "core/teamdata/PositionFace.h"

namespace drib::demo {
namespace {

constexpr std::array<std::string_view, 24> kTowns = {
    "ASHBURY", "BRELLINGTON", "CORVALE", "DUNMERE", "EASTHOLM", "FARROW", "GLENWICK", "HALBERTON",
    "IRONBRIDGE", "JARLSEY", "KESTOW", "LANGHURST", "MARSHFORD", "NETHERBY", "OAKRIDGE", "PELLAN",
    "QUARRYDALE", "RIVENHALL", "STONEMOOR", "TARNLEY", "UPWELL", "VALEMOUTH", "WHITCOMBE", "YARNFIELD"};
constexpr std::array<std::string_view, 8> kClubWords = {"UNITED", "CITY", "ROVERS", "ATHLETIC",
                                                        "TOWN", "WANDERERS", "F.C.", "ALBION"};
constexpr std::array<std::string_view, 20> kFirstNames = {
    "ALAN", "BRUNO", "CARLO", "DAVID", "EMIL", "FELIX", "GUS", "HUGO", "IVAN", "JONAS",
    "KARL", "LUIS", "MARCO", "NIKO", "OSCAR", "PAVEL", "RAUL", "SVEN", "TOMAS", "VIKTOR"};
constexpr std::array<std::string_view, 12> kSyllables = {"BAR", "DEN", "KOV", "LIN", "MAR", "NES",
                                                         "ORT", "PEL", "RIK", "SAN", "TOL", "VAS"};
// Code-page 1252 letters, so that the demo shows more than ASCII: Ü, É, Ø.
constexpr std::array<std::string_view, 3> kAccentedNames = {"M\xDCLLER", "REN\xC9", "S\xD8RENSEN"};

// The usual roster shape: keepers first, then defence, midfield and attack.
constexpr std::array<int, 16> kRosterPositions = {0, 0, 1, 2, 3, 3, 4, 5, 6, 6, 6, 7, 7, 3, 6, 7};

// Cuts text to the width of a record field, e.g. a 20-letter name in a 16-byte field keeps its
// first 16 letters.
std::string Truncated(std::string text, std::size_t width) {
  if (text.size() > width) text.resize(width);
  return text;
}

// Each pick takes one raw value from the generator, modulo the size of the table.
template <class Table>
std::string_view Pick(const Table& table, std::mt19937& random) {
  return table[random() % table.size()];
}

std::string SurName(std::mt19937& random) {
  // About one surname in twenty is an accented one; the others join two or three syllables, e.g.
  // KOV + LIN + SAN.
  if (random() % 20 == 0) return std::string(Pick(kAccentedNames, random));
  std::string name;
  const int parts = 2 + static_cast<int>(random() % 2);
  for (int i = 0; i < parts; ++i) name += Pick(kSyllables, random);
  return name;
}

void FillPlayer(PlayerRecord& player, int row, int nationality, std::mt19937& random) {
  player.setNationality(static_cast<std::uint8_t>(nationality));
  // Shirt numbers follow the row, 1..16.
  player.setShirtNumber(static_cast<std::uint8_t>(row + 1));
  player.setPlayerName(Truncated(std::string(Pick(kFirstNames, random)) + " " + SurName(random),
                                 PlayerRecord::kPlayerNameWidth));
  // The position comes from the roster shape by row, and the face from a draw of 0..2.
  player.setPositionFace(EncodePositionFace(kRosterPositions[static_cast<std::size_t>(row)],
                                            static_cast<int>(random() % 3)));
  // Skills are drawn from 0..15, which covers unmarked and marked values, and the value index
  // 0..49 is drawn on its own, so it need not match the skills.
  for (Skill skill : kAllSkills) player.setSkill(skill, static_cast<int>(random() % 16));
  player.setValueIndex(static_cast<std::uint8_t>(random() % 50));
  // The bytes the editor never interprets get values of their own, so that
  // a save that disturbs them shows.
  player.bytes[1] = static_cast<std::uint8_t>(random());
  player.bytes[25] = static_cast<std::uint8_t>(random());
  player.bytes[27] = static_cast<std::uint8_t>(random());
  // Every byte from 33 to the end of the record gets a random value as well.
  for (std::size_t i = 33; i < PlayerRecord::kSize; ++i) player.bytes[i] = static_cast<std::uint8_t>(random());
}

int NationalityOfTeam(int countryNumber, std::mt19937& random) {
  // A country file holds its own nationals mostly; competitions mix them.
  constexpr std::array<std::pair<int, int>, 2> kCountryNationality = {{{8, 8}, {13, 12}}};
  // The random() % 5 draw is made only when the country matches, so only countries 8 and 13 take
  // that extra draw. For them, four teams in five get the fixed code, and the rest get any code
  // from 0..152.
  for (auto [country, code] : kCountryNationality)
    if (country == countryNumber && random() % 5 != 0) return code;
  return static_cast<int>(random() % 153);
}

}  // namespace

TeamFile MakeTeamFile(int countryNumber, int teamCount, std::uint32_t seed) {
  std::mt19937 random(seed);
  TeamFile file;
  for (int t = 0; t < teamCount; ++t) {
    TeamRecord team;
    team.setCountryNumber(static_cast<std::uint8_t>(countryNumber));
    team.setTeamIndex(static_cast<std::uint8_t>(t));
    // E.g. the fourth team (t = 3) of country 74 gets 7403.
    team.setGeneralNumber(countryNumber * 100 + t);
    // The first team's name fills all sixteen bytes, with no terminator.
    const std::string name = t == 0 ? std::string("ROYAL NETHERBY A")
                                    : std::string(kTowns[(seed + static_cast<std::uint32_t>(t)) % kTowns.size()]) +
                                          " " + std::string(Pick(kClubWords, random));
    // The town is taken from seed + t without a draw, so only the club word uses the generator;
    // e.g. seed 0 and t = 1 give BRELLINGTON.
    team.setTeamName(Truncated(name, TeamRecord::kTeamNameWidth));
    team.setCoachName(Truncated(std::string(Pick(kFirstNames, random)) + " " + SurName(random),
                                TeamRecord::kCoachNameWidth));
    team.head[4] = static_cast<std::uint8_t>(random());
    team.head[21] = static_cast<std::uint8_t>(random());
    team.head[22] = static_cast<std::uint8_t>(random());
    team.head[23] = static_cast<std::uint8_t>(random());
    team.setTacticIndex(static_cast<std::uint8_t>(random() % 12));
    // Divisions cycle through 0..4 by team index.
    team.setDivision(static_cast<std::uint8_t>(t % 5));
    using F = TeamRecord::KitField;
    for (auto kit : {TeamRecord::Kit::Home, TeamRecord::Kit::Away}) {
      team.setKit(kit, F::Style, static_cast<std::uint8_t>(random() % 4));
      for (F field : {F::First, F::Second, F::Shorts, F::Socks})
        team.setKit(kit, field, static_cast<std::uint8_t>(random() % 10));
    }
    std::array<std::uint8_t, 16> lineup;
    std::iota(lineup.begin(), lineup.end(), std::uint8_t{0});
    // The shuffle starts at the second entry, so lineup[0] stays 0 and the other entries become a
    // permutation of 1..15.
    std::shuffle(lineup.begin() + 1, lineup.end(), random);
    for (std::size_t k = 0; k < lineup.size(); ++k) team.setLineup(k, lineup[k]);
    const int nationality = NationalityOfTeam(countryNumber, random);
    // About one player in six takes a random nationality from 0..152 instead of the team's
    // nationality.
    for (int row = 0; row < 16; ++row)
      FillPlayer(team.players[static_cast<std::size_t>(row)], row,
                 random() % 6 == 0 ? static_cast<int>(random() % 153) : nationality, random);
    file.teams.push_back(team);
  }
  return file;
}

Bytes MakeTeamFileBytes(int countryNumber, int teamCount, std::uint32_t seed) {
  Bytes image;
  EncodeTeamFile(MakeTeamFile(countryNumber, teamCount, seed), image);
  return image;
}

const std::vector<DemoFileSpec> kDemoFolder = {
    {"TEAM.008", 8, 6},
    {"TEAM.013", 13, 5},
    {"TEAM.074", 74, 8},
    {"TEAM.080", 80, 4},
};

std::optional<IoError> WriteDemoFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // A folder that cannot be created yields its path and the system's message.
  if (ec) return IoError{folder.string(), ec.message()};
  for (const DemoFileSpec& spec : kDemoFolder) {
    const Bytes image = MakeTeamFileBytes(spec.countryNumber, spec.teamCount,
                                          static_cast<std::uint32_t>(spec.countryNumber) * 7919u);
    // Stops at the first file that cannot be written and returns its error; files written before
    // it stay in place.
    if (auto error = WriteFileAtomically(folder / spec.fileName, image)) return error;
  }
  return std::nullopt;
}

}  // namespace drib::demo
