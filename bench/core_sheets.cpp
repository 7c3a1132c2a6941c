// The spreadsheet tables of a whole data folder, written and read back: the
// demo folder, and 86 files of 255 teams each (the game's largest folder).
#include <benchmark/benchmark.h>

#include <sstream>

#include "core/exchange/SheetExport.h"
#include "core/exchange/SheetImport.h"
#include "demo/DemoData.h"

namespace {

using drib::exchange::SheetKind;
using drib::exchange::SheetTarget;

// One target per demo folder entry, with its name, country number and team count, seed 1 and an
// empty second field.
std::vector<SheetTarget> DemoFolder() {
  std::vector<SheetTarget> targets;
  for (const drib::demo::DemoFileSpec& spec : drib::demo::kDemoFolder)
    targets.push_back({spec.fileName, "", drib::demo::MakeTeamFile(spec.countryNumber, spec.teamCount, 1)});
  return targets;
}

// Names are padded to three digits: n = 7 gives "7", then "00" + "7", so TEAM.007; n = 42 gives
// TEAM.042. File n uses country n and seed n.
std::vector<SheetTarget> LargestFolder() {
  std::vector<SheetTarget> targets;
  for (int n = 0; n < 86; ++n) {
    const std::string number = std::to_string(n);
    targets.push_back({"TEAM." + std::string(3 - number.size(), '0') + number, "",
                       drib::demo::MakeTeamFile(n, 255, static_cast<std::uint32_t>(n))});
  }
  return targets;
}

// Argument 0 selects the demo folder; any other value selects 86 x 255 teams.
std::vector<SheetTarget> Folder(std::int64_t which) { return which == 0 ? DemoFolder() : LargestFolder(); }

// One header, then the rows of each target in order into a single text, with code page 1252; the
// text is returned as bytes, as a file on disk would hold it.
drib::Bytes Table(SheetKind kind, const std::vector<SheetTarget>& targets) {
  std::ostringstream out;
  drib::exchange::WriteSheetHeader(out, kind);
  for (const SheetTarget& target : targets)
    drib::exchange::WriteSheetRows(out, kind, target.fileName, target.country, target.teams, 1252);
  const std::string text = out.str();
  return drib::Bytes(text.begin(), text.end());
}

// Both tables of the folder (argument 0: the demo folder, 1: 86 x 255 teams).
void BM_ExportSheets(benchmark::State& state) {
  // Built before the timed loop, so only the writing of the two tables is measured.
  const std::vector<SheetTarget> targets = Folder(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const drib::Bytes players = Table(SheetKind::Players, targets);
    const drib::Bytes teams = Table(SheetKind::Teams, targets);
    // Overwritten at each pass, so the counter holds the size of one pass's two tables.
    bytes = players.size() + teams.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["tableBytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ExportSheets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Both tables read back unchanged: every cell read, parsed and compared.
void BM_ImportSheets(benchmark::State& state) {
  const std::vector<SheetTarget> targets = Folder(state.range(0));
  // The tables are the export of these very targets, so an import against the same targets must
  // find nothing to change.
  const std::vector<drib::exchange::SheetInput> tables = {{"players.csv", Table(SheetKind::Players, targets)},
                                                          {"teams.csv", Table(SheetKind::Teams, targets)}};
  for (auto _ : state) {
    const drib::exchange::SheetImport imported = drib::exchange::ImportSheets(tables, targets, 1252);
    // A failed import or any change means export and import disagree on some cell; the run is then
    // marked as failed.
    if (!imported.ok() || !imported.changes.empty()) state.SkipWithError("the unchanged tables changed something");
    benchmark::DoNotOptimize(imported);
  }
}
BENCHMARK(BM_ImportSheets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
