/*
 * Holds the label tables for positions, divisions and nationalities, and the country list that
 * pairs each country name with a team file number. The index lookups refuse any index outside
 * their table instead of reading past it. Two linear searches over the country list turn a country
 * name into its team file name, "TEAM." plus the three-digit number, and back again.
 */
#include "core/teamdata/ReferenceTables.h"

namespace drib {

// Indexed by position number: PositionLabel(0) is "G" and PositionLabel(7) is "A".
const std::array<std::string_view, kPositionCount> kPositionLabels = {"G", "RB", "LB", "D", "RW", "LW", "M", "A"};

// Indexed by division 0..4, from "PREMIER" to "NON - LEAGUE".
const std::array<std::string_view, kDivisionCount> kDivisionLabels = {"PREMIER", "FIRST", "SECOND", "THIRD",
                                                                      "NON - LEAGUE"};

// Same index order as kDivisionLabels; the last entry reads "NONE :" where the other table has
// "NON - LEAGUE".
const std::array<std::string_view, kDivisionCount> kDivisionCountLabels = {"PREMIER :", "FIRST :", "SECOND :",
                                                                           "THIRD :", "NONE :"};

// Indexed by nationality number; NationalityLabel gives none for 153 and above.
const std::array<std::string_view, kNationalityCount> kNationalityCodes = {
    "ALB", "AUT", "BEL", "BUL", "CRO", "CYP", "TCH", "DEN", "ENG", "EST", "FAR", "FIN", "FRA", "GER", "GRE", "HUN",
    "ISL", "ISR", "ITA", "LAT", "LIT", "LUX", "MLT", "HOL", "NIR", "NOR", "POL", "POR", "ROM", "RUS", "SMR", "SCO",
    "SLO", "SWE", "TUR", "UKR", "WAL", "YUG", "BLS", "SVK", "ESP", "ARM", "BOS", "AZB", "GEO", "SUI", "IRL", "MAC",
    "TRK", "LIE", "MOL", "CRC", "SAL", "GUA", "HON", "BHM", "MEX", "PAN", "USA", "BAH", "NIC", "BER", "JAM", "TRI",
    "CAN", "BAR", "ELS", "SVC", "ARG", "BOL", "BRA", "CHL", "COL", "ECU", "PAR", "SUR", "URU", "VNZ", "GUY", "PER",
    "ALG", "SAF", "BOT", "BFS", "BUR", "LES", "ZAI", "ZAM", "GHA", "SEN", "CIV", "TUN", "MLI", "MDG", "CMR", "CHD",
    "UGA", "LIB", "MOZ", "KEN", "SUD", "SWA", "ANG", "TOG", "ZIM", "EGY", "TAN", "NIG", "ETH", "GAB", "SIE", "BEN",
    "CON", "GUI", "SRL", "MAR", "GAM", "MLW", "JAP", "TAI", "IND", "BAN", "BRU", "IRA", "JOR", "SRI", "SYR", "KOR",
    "IRN", "VIE", "MLY", "SAU", "YEM", "KUW", "LAO", "NKR", "OMA", "PAK", "PHI", "CHI", "SGP", "MAU", "MYA", "PAP",
    "TAD", "UZB", "QAT", "UAE", "AUS", "NZL", "FIJ", "SOL", "CUS"};

// Rows are listed by name, not by file number, so both lookups scan the whole list. For example,
// "ENGLAND" pairs with "008" and "WORLD CUP" with "074".
const std::array<CountryRow, kCountryCount> kCountryList = {{
    {"ALBANIA", "000"},      {"ALGERIA", "042"},       {"ARGENTINA", "043"},     {"AUSTRALIA", "044"},
    {"AUSTRIA", "001"},      {"BELARUS", "076"},       {"BELGIUM", "002"},       {"BOLIVIA", "045"},
    {"BRAZIL", "046"},       {"BULGARIA", "003"},      {"CHILE", "048"},         {"COLUMBIA", "049"},
    {"COSTA RICA", "047"},   {"CROATIA", "004"},       {"CUSTOM", "072"},        {"CYPRUS", "005"},
    {"CZECH REP.", "006"},   {"DENMARK", "007"},       {"EL SALVADOR", "051"},   {"ENGLAND", "008"},
    {"EQUADOR", "050"},      {"ESTONIA", "010"},       {"FAROE ISL.", "011"},    {"FINLAND", "012"},
    {"FRANCE", "013"},       {"GERMANY", "014"},       {"GHANA", "079"},         {"GREECE", "015"},
    {"HOLLAND", "025"},      {"HUNGARY", "016"},       {"ICELAND", "017"},       {"INDIA", "075"},
    {"ISRAEL", "019"},       {"ITALY", "020"},         {"JAPAN", "055"},         {"LATVIA", "021"},
    {"LITHUANIA", "022"},    {"LUXEMBOURG", "023"},    {"MALAYSIA", "059"},      {"MALTA", "024"},
    {"MEXICO", "060"},       {"N. IRELAND", "026"},    {"N. ZEALAND", "062"},    {"NORWAY", "027"},
    {"PARAGUAY", "064"},     {"PERU", "065"},          {"POLAND", "028"},        {"PORTUGAL", "029"},
    {"R. IRELAND", "018"},   {"ROMANIA", "030"},       {"RUSSIA", "031"},        {"S. AFRICA", "069"},
    {"S. KOREA", "057"},     {"SAN MARINO", "032"},    {"SCOTLAND", "033"},      {"SLOVAKIA", "078"},
    {"SLOVENIA", "034"},     {"SPAIN", "035"},         {"SURINAM", "066"},       {"SWEDEN", "036"},
    {"SWITZERLAND", "037"},  {"TAIWAN", "067"},        {"TANZANIA", "070"},      {"TURKEY", "038"},
    {"UKRAINE", "039"},      {"URUGUAY", "071"},       {"USA", "073"},           {"VENEZUELA", "077"},
    {"WALES", "040"},        {"YUGOSLAVIA", "041"},    {"EUROPE", "080"},        {"SOUTH AMERICA", "082"},
    {"NORTH AMERICA", "083"}, {"ASIA", "084"},         {"AFRICA", "081"},        {"OCEANIA", "085"},
    {"WORLD CUP", "074"},
}};

namespace {

template <std::size_t N>
std::optional<std::string_view> LabelAt(const std::array<std::string_view, N>& table, int index) {
  // The negative check comes before the cast, so a negative index is refused rather than turned
  // into a huge unsigned one.
  if (index < 0 || static_cast<std::size_t>(index) >= N) return std::nullopt;
  return table[static_cast<std::size_t>(index)];
}

// Both directions use this one prefix, so a name built by FileNameOfCountry is read back by
// CountryOfFileName.
constexpr std::string_view kTeamFilePrefix = "TEAM.";

}  // namespace

std::optional<std::string_view> PositionLabel(int index) { return LabelAt(kPositionLabels, index); }
std::optional<std::string_view> DivisionLabel(int index) { return LabelAt(kDivisionLabels, index); }
std::optional<std::string_view> NationalityLabel(int index) { return LabelAt(kNationalityCodes, index); }

std::string FileNameOfCountry(std::string_view country) {
  // The match is exact and case-sensitive: "ENGLAND" gives "TEAM.008", while "England" gives an
  // empty string.
  for (const CountryRow& row : kCountryList)
    if (row.name == country) return std::string(kTeamFilePrefix) + std::string(row.fileNumber);
  // An empty string stands for no such country.
  return {};
}

std::string CountryOfFileName(std::string_view fileName) {
  // The prefix is case-sensitive, so "team.008" gives an empty string.
  if (!fileName.starts_with(kTeamFilePrefix)) return {};
  const std::string_view number = fileName.substr(kTeamFilePrefix.size());
  // The rest must equal a file number exactly: "TEAM.074" gives "WORLD CUP", while "TEAM.74" or
  // "TEAM.074.BAK" give an empty string.
  for (const CountryRow& row : kCountryList)
    if (row.fileNumber == number) return std::string(row.name);
  return {};
}

}  // namespace drib
