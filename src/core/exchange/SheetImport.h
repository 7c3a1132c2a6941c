#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Bytes.h"
#include "core/teamdata/TeamFile.h"

namespace drib::exchange {

// A team file a table may change, as it is now.
struct SheetTarget {
  std::string fileName;  // TEAM.nnn; tables name it in any case
  std::string country;
  TeamFile teams;
};

// A table as it was read, named as it is shown in messages.
struct SheetInput {
  std::string name;
  Bytes bytes;
};

// One field a table changes; before and after as the table shows them, texts
// in quotes.
struct SheetChange {
  std::string fileName;
  std::size_t team = 0;
  std::optional<std::size_t> player;
  std::string field;  // "skills.PA", "teamName"
  std::string path;   // "teams[2].players[5].skills.PA"
  std::string before;
  std::string after;
};

// "players.csv:812: skills.VE: 16 is outside 0..15"
struct SheetProblem {
  std::string table;
  std::size_t line = 0;  // 0: the table as a whole
  std::string column;    // empty: the line as a whole
  std::string reason;
  std::string Text() const;
};

struct SheetImport {
  std::vector<SheetChange> changes;
  std::vector<SheetProblem> problems;
  std::vector<TeamFile> files;            // every target as the tables leave it
  std::vector<std::size_t> changedFiles;  // the targets that changed, in order
  bool ok() const { return problems.empty(); }
};

// Called before each table is worked on.
using SheetProgress = std::function<void(std::size_t index, std::size_t total, const std::string& name)>;

// Applies the tables (players tables, told by their "row" column, and teams
// tables) to the targets. A row finds its record by file, team and row (for
// a player); every other column is a field, matched by its header, in any
// order, and only a cell whose value differs from the field changes it.
// Rows of the targets that no table holds are left as they are. Read-only
// columns (country, teamName in the players table, the nationality's and the
// position-and-face byte's numbers, price) are ignored as long as they show
// the row as it was or as it becomes; one that shows neither holds an edit
// that would be lost, and is refused. Stars are ignored whatever they show. Every cell is checked: when
// anything is refused, `problems` names each fault and nothing is to be
// written.
SheetImport ImportSheets(const std::vector<SheetInput>& tables, const std::vector<SheetTarget>& targets, int codePage,
                         const SheetProgress& progress = {});

}  // namespace drib::exchange
