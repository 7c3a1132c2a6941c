#include "exchange/PlayerCsv.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "exchange/Hex.h"
#include "exchange/TextForm.h"
#include "teamdata/PositionFace.h"
#include "teamdata/ReferenceTables.h"
#include "valuation/PriceTable.h"

namespace drib::exchange {
namespace {

constexpr std::array<const char*, 27> kColumns = {
    "file", "country", "team", "teamName", "row", "nationality", "nationalityCode", "reserved1", "shirtNumber",
    "playerName", "reserved25", "positionFace", "position", "face", "reserved27", "PA", "VE", "HE", "TA", "CO",
    "SP", "FI", "valueIndex", "reserved33", "reserved34", "price", "stars"};

// Spreadsheets take a cell that begins with one of these as a formula, which
// a name such as "=HYPERLINK(...)" would turn into a live one.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

// A field as a cell: a would-be formula gets a leading apostrophe and
// quotes, as the usual advice against formula injection has it; a field
// holding a separator, quote or line break is quoted, its quotes doubled.
std::string Quoted(const std::string& field) {
  const bool formula = !field.empty() && kFormulaStarts.find(field.front()) != std::string_view::npos;
  if (!formula && field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = formula ? "\"'" : "\"";
  for (char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

void WriteRow(std::ostream& out, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) out << (i ? "," : "") << Quoted(fields[i]);
  out << "\r\n";
}

// The price the editor shows: rows 0 and 1 keep the stored value, the other
// rows show the value of their skills.
std::optional<int> ShownPrice(const PlayerRecord& player, std::size_t row) {
  int index = player.valueIndex();
  if (row >= 2) {
    index = ValueFromSkills(player.skill(Skill::PA), player.skill(Skill::VE), player.skill(Skill::HE),
                            player.skill(Skill::TA), player.skill(Skill::CO), player.skill(Skill::SP),
                            player.skill(Skill::FI));
  }
  if (index < 0 || index >= static_cast<int>(kPriceCount)) return std::nullopt;
  return index;
}

// Star row k shows k + 1 half stars.
std::string Stars(int starRow) {
  const int halves = starRow + 1;
  return std::to_string(halves / 2) + (halves % 2 ? ".5" : "");
}

// "0x" before the digits keeps a spreadsheet from reading "07" as 7 or
// "49837E77" as a number in exponent form.
std::string Hex(const PlayerRecord& player, std::size_t offset, std::size_t width) {
  return "0x" + ToHex(std::span(player.bytes).subspan(offset, width));
}

}  // namespace

void WritePlayerCsvHeader(std::ostream& out) {
  out << "\xEF\xBB\xBF";  // spreadsheets opened by a double-click then read UTF-8
  WriteRow(out, std::vector<std::string>(kColumns.begin(), kColumns.end()));
}

void WritePlayerCsvRows(std::ostream& out, const std::string& fileName, const std::string& country,
                        const TeamFile& file, int codePage) {
  const TextForm text(codePage);
  for (std::size_t t = 0; t < file.teams.size(); ++t) {
    const TeamRecord& team = file.teams[t];
    const std::string teamName =
        text.Show(std::span(team.head).subspan(TeamRecord::Offset::teamName, TeamRecord::kTeamNameWidth));
    for (std::size_t row = 0; row < TeamRecord::kPlayerCount; ++row) {
      const PlayerRecord& player = team.players[row];
      const PositionFace positionFace = DecodePositionFace(player.positionFace());
      const std::optional<int> price = ShownPrice(player, row);
      std::vector<std::string> fields = {
          fileName, country, std::to_string(t), teamName, std::to_string(row),
          std::to_string(player.nationality()), std::string(NationalityLabel(player.nationality()).value_or("")),
          Hex(player, 1, 1), std::to_string(player.shirtNumber()),
          text.Show(std::span(player.bytes).subspan(PlayerRecord::Offset::playerName, PlayerRecord::kPlayerNameWidth)),
          Hex(player, 25, 1), std::to_string(player.positionFace()),
          std::string(kPositionLabels[static_cast<std::size_t>(positionFace.position)]),
          positionFace.face ? std::to_string(*positionFace.face) : "", Hex(player, 27, 1)};
      for (Skill skill : kAllSkills) fields.push_back(std::to_string(player.skill(skill)));
      fields.push_back(std::to_string(player.valueIndex()));
      fields.push_back(Hex(player, 33, 1));
      fields.push_back(Hex(player, 34, 4));
      fields.push_back(price ? std::string(PriceTable[static_cast<std::size_t>(*price)]) : "");
      fields.push_back(price ? Stars(StarRowOfLabel(PriceTable[static_cast<std::size_t>(*price)])) : "");
      WriteRow(out, fields);
    }
  }
}

}  // namespace drib::exchange
