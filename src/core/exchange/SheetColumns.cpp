/*
 * Describes the columns of the players and teams spreadsheet tables and moves each cell between a
 * team record and text. Each SheetColumn gives a cell kind and, for stored fields, the offset and
 * width of its bytes; a sixth entry, when set, names what edits a column shown read-only. ShowCell
 * turns the bytes at a SheetPlace into the exported text. ApplyCell parses an imported cell back
 * into the record, or returns a refusal reason instead of writing.
 */
#include "core/exchange/SheetColumns.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <variant>

#include "core/exchange/Hex.h"
#include "core/exchange/SheetCells.h"
#include "core/teamdata/PositionFace.h"
#include "core/teamdata/ReferenceTables.h"
#include "core/valuation/PriceTable.h"

namespace drib::exchange {
namespace {

using K = CellKind;

// For Skill columns the offset holds the Skill value rather than a byte offset and the width stays
// 0; ShowCell and ApplyCell cast it back. Columns with a sixth entry are derived from other
// fields, and ApplyCell stores nothing for them.
constexpr std::array<SheetColumn, 27> kPlayerColumns = {{
    {"file", K::File},
    {"country", K::Country, 0, 0, {}, "file"},
    {"team", K::Team},
    {"teamName", K::TeamName, 0, 0, {}, "teamName in the teams table"},
    {"row", K::Row},
    {"nationality", K::NationalityNumber, 0, 1, {}, "nationalityCode"},
    {"nationalityCode", K::NationalityCode, 0, 1, "nationality"},
    {"reserved1", K::Hex, 1, 1, "reserved1"},
    {"shirtNumber", K::Number, 2, 1, "shirtNumber"},
    {"playerName", K::Text, 3, PlayerRecord::kPlayerNameWidth, "playerName"},
    {"reserved25", K::Hex, 25, 1, "reserved25"},
    {"positionFace", K::PositionFaceNumber, 26, 1, {}, "position and face"},
    {"position", K::Position, 26, 1, "positionFace.position"},
    {"face", K::Face, 26, 1, "positionFace.face"},
    {"reserved27", K::Hex, 27, 1, "reserved27"},
    {"PA", K::Skill, static_cast<std::size_t>(Skill::PA), 0, "skills.PA"},
    {"VE", K::Skill, static_cast<std::size_t>(Skill::VE), 0, "skills.VE"},
    {"HE", K::Skill, static_cast<std::size_t>(Skill::HE), 0, "skills.HE"},
    {"TA", K::Skill, static_cast<std::size_t>(Skill::TA), 0, "skills.TA"},
    {"CO", K::Skill, static_cast<std::size_t>(Skill::CO), 0, "skills.CO"},
    {"SP", K::Skill, static_cast<std::size_t>(Skill::SP), 0, "skills.SP"},
    {"FI", K::Skill, static_cast<std::size_t>(Skill::FI), 0, "skills.FI"},
    {"valueIndex", K::Number, 32, 1, "valueIndex"},
    {"reserved33", K::Hex, 33, 1, "reserved33"},
    {"reserved34", K::Hex, 34, 4, "reserved34"},
    {"price", K::Price, 0, 0, {}, "valueIndex (rows 0 and 1) or the skills"},
    {"stars", K::Stars, 0, 0, {}, "valueIndex (rows 0 and 1) or the skills"},
}};

// Every offset here is into the team's head and matches kTeamFields; BytesOf ignores the row for
// these columns.
constexpr std::array<SheetColumn, 23> kTeamColumns = {{
    {"file", K::File},
    {"country", K::Country, 0, 0, {}, "file"},
    {"team", K::Team},
    {"teamName", K::Text, 5, TeamRecord::kTeamNameWidth, "teamName"},
    {"coachName", K::Text, 36, TeamRecord::kCoachNameWidth, "coachName"},
    {"countryNumber", K::Number, 0, 1, "countryNumber"},
    {"teamIndex", K::Number, 1, 1, "teamIndex"},
    {"generalNumber", K::Word, 2, 2, "generalNumber"},
    {"reserved4", K::Hex, 4, 1, "reserved4"},
    {"reserved21", K::Hex, 21, 2, "reserved21"},
    {"reserved23", K::Hex, 23, 1, "reserved23"},
    {"tacticIndex", K::Number, 24, 1, "tacticIndex"},
    {"division", K::Division, 25, 1, "division"},
    {"homeShirtStyle", K::Number, 26, 1, "homeShirtStyle"},
    {"homeFirstColor", K::Number, 27, 1, "homeFirstColor"},
    {"homeSecondColor", K::Number, 28, 1, "homeSecondColor"},
    {"homeShortsColor", K::Number, 29, 1, "homeShortsColor"},
    {"homeSocksColor", K::Number, 30, 1, "homeSocksColor"},
    {"awayShirtStyle", K::Number, 31, 1, "awayShirtStyle"},
    {"awayFirstColor", K::Number, 32, 1, "awayFirstColor"},
    {"awaySecondColor", K::Number, 33, 1, "awaySecondColor"},
    {"awayShortsColor", K::Number, 34, 1, "awayShortsColor"},
    {"awaySocksColor", K::Number, 35, 1, "awaySocksColor"},
}};

// The fields of the players table lie in a player's record, the others in the team's head.
bool IsPlayerField(const SheetColumn& column) {
  // Decided by address, so the column must be an element of kPlayerColumns itself; a copy of a
  // player column would be read from the team's head instead.
  return &column >= kPlayerColumns.data() && &column < kPlayerColumns.data() + kPlayerColumns.size();
}

// Player fields come from the record of player "row", and team fields come from the head, with the
// row unused.
std::span<const std::uint8_t> BytesOf(const SheetColumn& column, const TeamRecord& record, std::size_t row) {
  if (IsPlayerField(column)) return std::span(record.players[row].bytes).subspan(column.offset, column.width);
  return std::span(record.head).subspan(column.offset, column.width);
}

std::span<std::uint8_t> BytesOf(const SheetColumn& column, TeamRecord& record, std::size_t row) {
  if (IsPlayerField(column)) return std::span(record.players[row].bytes).subspan(column.offset, column.width);
  return std::span(record.head).subspan(column.offset, column.width);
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
  // An index outside the price table, whether stored or computed, gives none, and the price and
  // stars cells are then empty.
  if (index < 0 || index >= static_cast<int>(kPriceCount)) return std::nullopt;
  return index;
}

// Star row k shows k + 1 half stars.
std::string Stars(int starRow) {
  // Row 4 gives 5 halves, shown as "2.5"; row 3 gives 4 halves, shown as "2".
  const int halves = starRow + 1;
  return std::to_string(halves / 2) + (halves % 2 ? ".5" : "");
}

std::variant<long long, CellRefusal> NumberIn(std::string_view cell, long long high) {
  auto number = WholeNumberOfCell(cell);
  // A refusal from WholeNumberOfCell passes through unchanged; only a parsed value is
  // range-checked, so "300" with high 255 gives "300 is outside 0..255".
  if (const long long* value = std::get_if<long long>(&number); value && (*value < 0 || *value > high))
    return CellRefusal{std::to_string(*value) + " is outside 0.." + std::to_string(high)};
  return number;
}

// The index of `cell` among `labels`, or a number 0..255 for a byte without a label.
std::variant<long long, CellRefusal> LabelOrNumber(std::string_view cell, std::span<const std::string_view> labels,
                                                   std::string_view what) {
  // An exact label match wins over a number, so a cell equal to a label is read as that label's
  // index.
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (labels[i] == cell) return static_cast<long long>(i);
  // Only a cell starting with a digit is tried as a number, so "-1" and an empty cell are refused
  // as not being what was asked for, rather than as out of range.
  if (!cell.empty() && (std::isdigit(static_cast<unsigned char>(cell.front())) != 0)) return NumberIn(cell, 255);
  return CellRefusal{"\"" + std::string(cell) + "\" is not " + std::string(what)};
}

}  // namespace

std::span<const SheetColumn> SheetColumns(SheetKind kind) {
  if (kind == SheetKind::Players) return kPlayerColumns;
  return kTeamColumns;
}

bool IsKeyColumn(const SheetColumn& column) {
  // Only file, team and row count as keys; country and the players' teamName are read-only columns
  // instead.
  return column.kind == K::File || column.kind == K::Team || column.kind == K::Row;
}

bool IsReadOnlyColumn(const SheetColumn& column) { return !column.editedBy.empty(); }

// Stored columns are named by their field path, such as "skills.PA"; the others, whose field is
// empty, by their header.
std::string_view ColumnName(const SheetColumn& column) { return column.field.empty() ? column.header : column.field; }

std::string ShowCell(const SheetColumn& column, const SheetPlace& place, const TextForm& text) {
  // place.record must point to a record, and place.row indexes the players before the switch, so
  // it must be a valid player row even for a teams-table cell.
  const TeamRecord& record = *place.record;
  const PlayerRecord& player = record.players[place.row];
  switch (column.kind) {
    case K::File:
      return std::string(place.fileName);
    case K::Country:
      return std::string(place.country);
    case K::Team:
      return std::to_string(place.team);
    case K::Row:
      return std::to_string(place.row);
    case K::TeamName:
      return text.Show(std::span(record.head).subspan(TeamRecord::Offset::teamName, TeamRecord::kTeamNameWidth));
    case K::Text:
      return text.Show(BytesOf(column, record, place.row));
    case K::Number:
      return std::to_string(BytesOf(column, record, place.row)[0]);
    case K::Word:
      // The only Word column is generalNumber, so it is read through the record's accessor rather
      // than from the column's bytes.
      return std::to_string(record.generalNumber());
    case K::Hex:
      return "0x" + ToHex(BytesOf(column, record, place.row));
    case K::Division:
      // A division without a label shows as its plain number, which LabelOrNumber accepts back on
      // import.
      return std::string(DivisionLabel(record.division()).value_or(std::to_string(record.division())));
    case K::NationalityNumber:
      return std::to_string(player.nationality());
    case K::NationalityCode:
      // An unlabelled nationality shows as empty here, while the nationality column next to it
      // still holds the number.
      return std::string(NationalityLabel(player.nationality()).value_or(""));
    case K::PositionFaceNumber:
      return std::to_string(player.positionFace());
    case K::Position:
      return std::string(kPositionLabels[static_cast<std::size_t>(DecodePositionFace(player.positionFace()).position)]);
    case K::Face: {
      const std::optional<int> face = DecodePositionFace(player.positionFace()).face;
      return face ? std::to_string(*face) : "";
    }
    case K::Skill:
      return std::to_string(player.skill(static_cast<Skill>(column.offset)));
    case K::Price: {
      const std::optional<int> price = ShownPrice(player, place.row);
      return price ? std::string(PriceTable[static_cast<std::size_t>(*price)]) : "";
    }
    case K::Stars: {
      const std::optional<int> price = ShownPrice(player, place.row);
      return price ? Stars(StarRowOfLabel(PriceTable[static_cast<std::size_t>(*price)])) : "";
    }
  }
  return {};
}

// Returns why a cell is refused, or none once it is stored; a refused cell leaves the record
// unchanged. Text and hex cells return from their own case, while the number cases leave a parsed
// value or a refusal in "number", which is checked after the switch.
std::optional<std::string> ApplyCell(const SheetColumn& column, std::string_view cell, TeamRecord& record,
                                     std::size_t row, const TextForm& text) {
  PlayerRecord& player = record.players[row];
  // Starts as a value, so kinds that store nothing fall through with no refusal.
  std::variant<long long, CellRefusal> number = 0LL;
  switch (column.kind) {
    case K::Text: {
      // The export's apostrophe is removed before encoding, so "'=1" goes back into the record as
      // "=1".
      const auto encoded = text.Encode(UnguardedCell(cell), column.width);
      if (const auto* refusal = std::get_if<TextForm::Refusal>(&encoded)) return refusal->reason;
      const std::string& bytes = std::get<std::string>(encoded);
      std::copy(bytes.begin(), bytes.end(), BytesOf(column, record, row).begin());
      return std::nullopt;
    }
    case K::Hex: {
      // The 0x prefix is optional, and the digits must give exactly width bytes: for a four-byte
      // column "0x0102A0FF" is accepted and "0x0102" is refused.
      const std::string_view digits = cell.starts_with("0x") || cell.starts_with("0X") ? cell.substr(2) : cell;
      const std::optional<Bytes> bytes = FromHex(digits);
      if (!bytes || bytes->size() != column.width)
        return "\"" + std::string(cell) + "\" is not " + std::to_string(column.width) +
               (column.width == 1 ? " byte" : " bytes") + " in hexadecimal after 0x";
      std::copy(bytes->begin(), bytes->end(), BytesOf(column, record, row).begin());
      return std::nullopt;
    }
    case K::Position: {
      // The current face is decoded before the new position is applied, because EncodePositionFace
      // needs both and the cell gives only the position.
      const PositionFace now = DecodePositionFace(player.positionFace());
      number = LabelOrNumber(cell, kPositionLabels, "a position (G, RB, LB, D, RW, LW, M or A)");
      if (const long long* position = std::get_if<long long>(&number)) {
        // LabelOrNumber lets numbers up to 255 through, while positions only go to 7.
        if (*position > 7) return std::to_string(*position) + " is outside 0..7";
        // A byte that holds no face cannot take a position alone, since there is no face to keep;
        // a face cell instead sets the byte from the decoded position and the new face.
        if (!now.face) return std::string("the face is not known; give a face 0, 1 or 2 too");
        player.setPositionFace(EncodePositionFace(static_cast<int>(*position), *now.face));
      }
      break;
    }
    case K::Face:
      // Faces are 0..2, and the decoded position is kept.
      number = NumberIn(cell, 2);
      if (const long long* face = std::get_if<long long>(&number))
        player.setPositionFace(
            EncodePositionFace(DecodePositionFace(player.positionFace()).position, static_cast<int>(*face)));
      break;
    case K::Skill: {
      const auto skill = static_cast<Skill>(column.offset);
      // PA has a whole byte and the six other skills a nibble each, hence 0..255 and 0..15.
      number = NumberIn(cell, skill == Skill::PA ? 255 : 15);
      if (const long long* value = std::get_if<long long>(&number)) player.setSkill(skill, static_cast<int>(*value));
      break;
    }
    case K::NationalityCode:
      // Either a label's index or a plain byte 0..255, so bytes outside the label table can still
      // be imported.
      number = LabelOrNumber(cell, kNationalityCodes, "a nationality code");
      if (const long long* value = std::get_if<long long>(&number))
        player.setNationality(static_cast<std::uint8_t>(*value));
      break;
    case K::Division:
      // As with nationality, a division without a label can be given as its number 0..255.
      number = LabelOrNumber(cell, kDivisionLabels, "a division (PREMIER, FIRST, SECOND, THIRD or NON - LEAGUE)");
      if (const long long* value = std::get_if<long long>(&number))
        record.setDivision(static_cast<std::uint8_t>(*value));
      break;
    case K::Word:
      number = NumberIn(cell, 65535);
      if (const long long* value = std::get_if<long long>(&number)) record.setGeneralNumber(static_cast<int>(*value));
      break;
    case K::Number:
      // One byte written straight at the column's offset, in the player's record or the team's
      // head as IsPlayerField decides.
      number = NumberIn(cell, 255);
      if (const long long* value = std::get_if<long long>(&number))
        BytesOf(column, record, row)[0] = static_cast<std::uint8_t>(*value);
      break;
    default:
      break;  // keys and read-only columns are never stored
  }
  if (const auto* refusal = std::get_if<CellRefusal>(&number)) return refusal->reason;
  return std::nullopt;
}

}  // namespace drib::exchange
