#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/exchange/TextForm.h"
#include "core/teamdata/TeamRecord.h"

namespace drib::exchange {

// The two spreadsheet tables: a row per player, or a row per team.
enum class SheetKind { Players, Teams };

// What a column holds and how its cell is read.
enum class CellKind {
  File,
  Team,
  Row,       // the keys that find the record of a row
  Country,   // read only: the country of the file's number
  TeamName,  // read only in the players table: the team's name
  Text,
  Number,
  Word,
  Hex,
  Division,
  NationalityNumber,   // read only: the number beside the code
  NationalityCode,     // the code, or the number when the list has no code for it
  PositionFaceNumber,  // read only: the byte of position and face
  Position,
  Face,
  Skill,
  Price,
  Stars,  // read only: what the editor shows for the player's value
};

struct SheetColumn {
  std::string_view header;
  CellKind kind;
  std::size_t offset = 0;  // in the team's head or the player's record
  std::size_t width = 1;
  std::string_view field = {};     // the field's path below its team or player
  std::string_view editedBy = {};  // for a read-only column: what to change instead
};

// The columns of a table, in the order the export writes them.
std::span<const SheetColumn> SheetColumns(SheetKind kind);

bool IsKeyColumn(const SheetColumn& column);
bool IsReadOnlyColumn(const SheetColumn& column);
// The name of a column in messages: its field's path, else its header.
std::string_view ColumnName(const SheetColumn& column);

// A record as a row sees it: where it is, and the team (and for the players
// table the player `row`) it shows.
struct SheetPlace {
  std::string_view fileName;
  std::string_view country;
  std::size_t team = 0;
  std::size_t row = 0;
  const TeamRecord* record = nullptr;
};

// The cell the export writes for a column (before quoting).
std::string ShowCell(const SheetColumn& column, const SheetPlace& place, const TextForm& text);

// Stores an editable column's cell into the team `record` (its player `row`
// for the players table); why not, when the cell holds no value the field takes.
std::optional<std::string> ApplyCell(const SheetColumn& column, std::string_view cell, TeamRecord& record,
                                     std::size_t row, const TextForm& text);

}  // namespace drib::exchange
