/*
 * Applies edited spreadsheet tables to working copies of the team files. ImportSheets passes each
 * table to an Importer. Read parses the table and maps its header to columns, then finds each
 * row's record by file, team and row. It stores every differing editable cell into the copy in
 * result_.files and records a SheetChange for each field whose bytes changed. Finish must come
 * after every Read: it checks the read-only cells of all kept tables, lists the changed files, and
 * drops all changes when any problem was found.
 */
#include "core/exchange/SheetImport.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <tuple>
#include <variant>

#include "core/exchange/SheetCells.h"
#include "core/exchange/SheetColumns.h"
#include "core/exchange/SheetTable.h"

namespace drib::exchange {
namespace {

// Marks a key column the header does not hold.
constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);

// File names are matched by their upper-case form, so a table may name a file in any case.
std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A cell shows the same as `shown` when it is the same text, or the same
// number as a spreadsheet may write it ("12.0", "2,5").
bool ShowsSame(std::string_view cell, std::string_view shown) {
  // Both sides count as numbers only when the whole text parses once commas become dots. So "2,5"
  // matches "2.5" and "12.0" matches "12", while "" or "12a" only match identical text.
  if (cell == shown) return true;
  const auto number = [](std::string_view text) -> std::optional<double> {
    std::string copy(text);
    std::replace(copy.begin(), copy.end(), ',', '.');
    double value = 0;
    const auto [end, error] = std::from_chars(copy.data(), copy.data() + copy.size(), value);
    if (copy.empty() || error != std::errc() || end != copy.data() + copy.size()) return std::nullopt;
    return value;
  };
  const auto a = number(cell), b = number(shown);
  return a && b && *a == *b;
}

bool IsText(const SheetColumn& column) { return column.kind == CellKind::Text || column.kind == CellKind::TeamName; }

// In messages a text column's value is shown in quotes, and any other empty value as (none).
std::string Showing(const SheetColumn& column, const std::string& shown) {
  if (IsText(column)) return "\"" + shown + "\"";
  return shown.empty() ? "(none)" : shown;
}

// Where the rows of one table go: its kind and the column of each cell.
struct TableLayout {
  SheetKind kind = SheetKind::Teams;
  // One entry per header cell, so a cell's index in a record picks its column. It is null for an
  // empty or unknown header.
  std::vector<const SheetColumn*> columns;  // by cell; null for none
  // The same indices with every Position cell moved last; all other cells keep their header order.
  std::vector<std::size_t> order;           // the cells in the order they are stored
  // Indices of the key cells, or kUnknown when the header lacks them; row stays kUnknown in a
  // teams table.
  std::size_t file = kUnknown, team = kUnknown, row = kUnknown;
};

class Importer {
 public:
  // result_.files starts as a copy of each target's teams, and Apply edits that copy. The targets
  // keep the loaded state that CheckReadOnly compares against.
  Importer(const std::vector<SheetTarget>& targets, int codePage) : targets_(targets), text_(codePage) {
    result_.files.reserve(targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) {
      result_.files.push_back(targets[i].teams);
      fileIndex_[UpperCase(targets[i].fileName)] = i;
    }
  }

  // A table that cannot be parsed, or whose header is refused, only adds problems and is not kept.
  // Rows are applied at once, so a later table starts from the changes of earlier ones.
  void Read(const SheetInput& input) {
    auto read = ReadSheetTable(input.bytes);
    if (const auto* fault = std::get_if<SheetTableFault>(&read))
      return Problem(input.name, fault->line, "", fault->reason);
    const SheetTable& table = std::get<SheetTable>(read);
    const std::optional<TableLayout> layout = LayoutOf(input.name, table.header);
    if (!layout) return;
    std::vector<std::optional<Key>> keys;
    keys.reserve(table.records.size());
    for (const SheetRecord& record : table.records) keys.push_back(Apply(input.name, *layout, record));
    // keys runs parallel to the table's records. A refused row has nullopt there, and
    // CheckReadOnly skips it.
    tables_.push_back({&input, std::move(read), *layout, std::move(keys)});
  }

  SheetImport Finish() {
    for (const ReadTable& table : tables_) CheckReadOnly(table);
    for (std::size_t i = 0; i < targets_.size(); ++i)
      if (changed_.contains(i)) result_.changedFiles.push_back(i);
    // Any single problem clears every change and changed file, so nothing is to be written.
    // result_.files still holds the partly edited copies.
    if (!result_.problems.empty()) {
      result_.changes.clear();
      result_.changedFiles.clear();
    }
    return std::move(result_);
  }

 private:
  // Ordered field by field so it can key the seen maps; row is 0 in a teams table.
  struct Key {
    std::size_t file, team, row;
    auto operator<=>(const Key&) const = default;
  };
  struct ReadTable {
    const SheetInput* input;
    std::variant<SheetTable, SheetTableFault> table;
    TableLayout layout;
    std::vector<std::optional<Key>> keys;
  };

  void Problem(const std::string& table, std::size_t line, std::string_view column, std::string reason) {
    result_.problems.push_back({table, line, std::string(column), std::move(reason)});
  }

  std::optional<TableLayout> LayoutOf(const std::string& name, const std::vector<std::string>& header) {
    TableLayout layout;
    // A header holding a "row" cell makes a players table; any other header is read as a teams
    // table.
    layout.kind =
        std::find(header.begin(), header.end(), "row") != header.end() ? SheetKind::Players : SheetKind::Teams;
    const std::string_view kindName = layout.kind == SheetKind::Players ? "players" : "teams";
    const std::span<const SheetColumn> columns = SheetColumns(layout.kind);
    bool ok = true;
    for (std::size_t i = 0; i < header.size(); ++i) {
      const auto found =
          std::find_if(columns.begin(), columns.end(), [&](const SheetColumn& c) { return c.header == header[i]; });
      if (found == columns.end()) {
        // An empty header cell is allowed, and its column is ignored.
        if (!header[i].empty()) {
          Problem(name, 1, header[i], "is not a column of the " + std::string(kindName) + " table");
          ok = false;
        }
        layout.columns.push_back(nullptr);
        continue;
      }
      // The duplicate test compares column pointers, so two headers naming the same column are
      // caught.
      if (std::find(layout.columns.begin(), layout.columns.end(), &*found) != layout.columns.end()) {
        Problem(name, 1, header[i], "is a column twice");
        ok = false;
      }
      layout.columns.push_back(&*found);
      if (found->kind == CellKind::File) layout.file = i;
      if (found->kind == CellKind::Team) layout.team = i;
      if (found->kind == CellKind::Row) layout.row = i;
    }
    // A new position keeps the player's face, so a new face (which a byte
    // without a face needs first) is stored before it.
    for (std::size_t i = 0; i < layout.columns.size(); ++i) layout.order.push_back(i);
    // For example, header order position, face, PA is stored as face, PA, position.
    std::stable_partition(layout.order.begin(), layout.order.end(), [&](std::size_t i) {
      return !layout.columns[i] || layout.columns[i]->kind != CellKind::Position;
    });
    // Both missing key columns are reported before the layout is refused, as every header problem
    // is.
    for (auto [at, needed] : {std::pair{layout.file, "file"}, std::pair{layout.team, "team"}}) {
      if (at == kUnknown) {
        Problem(name, 1, needed, "the column is missing; it tells which record a row changes");
        ok = false;
      }
    }
    return ok ? std::optional(layout) : std::nullopt;
  }

  // A record shorter than the header reads its missing cells as empty.
  static std::string_view CellAt(const SheetRecord& record, std::size_t i) {
    return i < record.cells.size() ? std::string_view(record.cells[i]) : std::string_view();
  }

  // The number in a key cell, or a problem reported.
  std::optional<std::size_t> KeyNumber(const std::string& name, const SheetRecord& record, std::size_t at,
                                       std::string_view column, std::size_t count, const std::string& of) {
    // For example, team "7" in a file of 5 teams gives "7 is not in" followed by the file name as
    // the table wrote it and " (its teams are 0..4)".
    const auto number = WholeNumberOfCell(CellAt(record, at));
    if (const auto* refusal = std::get_if<CellRefusal>(&number))
      return Problem(name, record.line, column, refusal->reason), std::nullopt;
    const long long value = std::get<long long>(number);
    if (value < 0 || value >= static_cast<long long>(count))
      return Problem(name, record.line, column, std::to_string(value) + " is not in " + of), std::nullopt;
    return static_cast<std::size_t>(value);
  }

  std::optional<Key> KeyOf(const std::string& name, const TableLayout& layout, const SheetRecord& record) {
    // Cells past the header are accepted only while empty; the loop walks them from the last one
    // down.
    for (std::size_t i = record.cells.size(); i-- > layout.columns.size();)
      if (!record.cells[i].empty())
        return Problem(name, record.line, "", "has more cells than the header"), std::nullopt;
    const std::string fileName(CellAt(record, layout.file));
    const auto file = fileIndex_.find(UpperCase(fileName));
    if (file == fileIndex_.end())
      return Problem(name, record.line, "file", "\"" + fileName + "\" is no team file of the data folder"),
             std::nullopt;
    const TeamFile& teams = targets_[file->second].teams;
    const std::string teamsHeld = teams.teamCount() == 0
                                      ? " (it holds no team)"
                                      : " (its teams are 0.." + std::to_string(teams.teamCount() - 1) + ")";
    const auto team = KeyNumber(name, record, layout.team, "team", teams.teamCount(), fileName + teamsHeld);
    if (!team) return std::nullopt;
    Key key{file->second, *team, 0};
    if (layout.kind == SheetKind::Players) {
      const auto row = KeyNumber(name, record, layout.row, "row", TeamRecord::kPlayerCount, "0..15");
      if (!row) return std::nullopt;
      key.row = *row;
    }
    auto& seen = layout.kind == SheetKind::Players ? playersSeen_ : teamsSeen_;
    // The first row naming a key is remembered as table:line, across every table of this import. A
    // second row for the same player or team is refused whole, and none of its cells are applied.
    if (const auto [at, inserted] = seen.try_emplace(key, name + ":" + std::to_string(record.line)); !inserted)
      return Problem(name, record.line, "",
                     "holds the same " + std::string(layout.kind == SheetKind::Players ? "player" : "team") + " as " +
                         at->second),
             std::nullopt;
    return key;
  }

  std::optional<Key> Apply(const std::string& name, const TableLayout& layout, const SheetRecord& record) {
    const std::optional<Key> key = KeyOf(name, layout, record);
    if (!key) return std::nullopt;
    // working is the copy in result_.files, so edits accumulate across rows and tables.
    TeamRecord& working = result_.files[key->file].teams[key->team];
    const SheetTarget& target = targets_[key->file];
    for (std::size_t i : layout.order) {
      const SheetColumn* column = layout.columns[i];
      if (!column || IsKeyColumn(*column) || IsReadOnlyColumn(*column)) continue;
      const std::string_view cell = CellAt(record, i);
      const SheetPlace place{target.fileName, target.country, key->team, key->row, &working};
      // before already reflects earlier cells of this row and any earlier tables.
      const std::string before = ShowCell(*column, place, text_);
      // A cell equal to the shown value is skipped without parsing, so an unchanged cell never
      // yields a problem. Text cells are first passed through UnguardedOf.
      if (UnguardedOf(*column, cell) == before) continue;
      // The cell goes into a copy, so a refusal leaves working untouched and the row's later cells
      // are still tried.
      TeamRecord changed = working;
      if (auto refusal = ApplyCell(*column, cell, changed, key->row, text_)) {
        Problem(name, record.line, ColumnName(*column), std::move(*refusal));
        continue;
      }
      const SheetPlace after{target.fileName, target.country, key->team, key->row, &changed};
      const std::string shownAfter = ShowCell(*column, after, text_);
      // A cell that spells the current value differently but stores the same bytes records no
      // change.
      const bool bytesChanged =
          changed.head != working.head || changed.players[key->row].bytes != working.players[key->row].bytes;
      if (!bytesChanged) continue;
      const bool players = layout.kind == SheetKind::Players;
      std::string path = "teams[" + std::to_string(key->team) + "]";
      if (players) path += ".players[" + std::to_string(key->row) + "]";
      // For example, team 2, row 5, field skills.PA gives "teams[2].players[5].skills.PA".
      path += "." + std::string(column->field);
      result_.changes.push_back({target.fileName, key->team, players ? std::optional(key->row) : std::nullopt,
                                 std::string(column->field), std::move(path), Showing(*column, before),
                                 Showing(*column, shownAfter)});
      // working is updated after each cell, so a later Position cell sees the face stored just
      // before it.
      working = changed;
      changed_.insert(key->file);
    }
    return key;
  }

  // This runs once every table has been applied, so "is" shows each record's final state. A
  // read-only cell passes when it matches either the loaded record or the final one.
  void CheckReadOnly(const ReadTable& table) {
    const SheetTable& sheet = std::get<SheetTable>(table.table);
    for (std::size_t r = 0; r < sheet.records.size(); ++r) {
      const std::optional<Key>& key = table.keys[r];
      if (!key) continue;
      const SheetTarget& target = targets_[key->file];
      const SheetPlace before{target.fileName, target.country, key->team, key->row, &target.teams.teams[key->team]};
      const SheetPlace after{target.fileName, target.country, key->team, key->row,
                             &result_.files[key->file].teams[key->team]};
      for (std::size_t i = 0; i < table.layout.columns.size(); ++i) {
        const SheetColumn* column = table.layout.columns[i];
        // Stars ("2.5") are left unchecked: a spreadsheet in a locale with a
        // decimal comma takes them for dates, and the price beside them,
        // which is checked, tells the same.
        if (!column || !IsReadOnlyColumn(*column) || column->kind == CellKind::Stars) continue;
        const std::string_view cell = UnguardedOf(*column, CellAt(sheet.records[r], i));
        // An empty read-only cell is never checked.
        if (cell.empty()) continue;
        const std::string was = ShowCell(*column, before, text_), is = ShowCell(*column, after, text_);
        if (ShowsSame(cell, was) || ShowsSame(cell, is)) continue;
        // The message names both values only when they differ, and points to the column in
        // editedBy.
        Problem(table.input->name, sheet.records[r].line, column->header,
                "is shown for reading only, and " + Showing(*column, std::string(cell)) + " is not the file's " +
                    Showing(*column, was) + (was == is ? "" : " nor the new " + Showing(*column, is)) + "; change " +
                    std::string(column->editedBy) + " instead");
      }
    }
  }

  static std::string_view UnguardedOf(const SheetColumn& column, std::string_view cell) {
    return IsText(column) ? UnguardedCell(cell) : cell;
  }

  // Held by reference, so the targets must outlive the Importer.
  const std::vector<SheetTarget>& targets_;
  TextForm text_;
  SheetImport result_;
  std::map<std::string, std::size_t> fileIndex_;
  // Keyed players and teams kept apart, with the table:line where each was first seen.
  std::map<Key, std::string> playersSeen_, teamsSeen_;
  // Ordered, so changedFiles lists target indices in ascending order.
  std::set<std::size_t> changed_;
  std::vector<ReadTable> tables_;
};

}  // namespace

std::string SheetProblem::Text() const {
  std::string text = table;
  if (line) text += ":" + std::to_string(line);
  if (!column.empty()) text += ": " + column;
  return text + ": " + reason;
}

SheetImport ImportSheets(const std::vector<SheetInput>& tables, const std::vector<SheetTarget>& targets, int codePage,
                         const SheetProgress& progress) {
  Importer importer(targets, codePage);
  for (std::size_t i = 0; i < tables.size(); ++i) {
    if (progress) progress(i, tables.size(), tables[i].name);
    importer.Read(tables[i]);
  }
  return importer.Finish();
}

}  // namespace drib::exchange
