// The recovery journal after a keystroke: the history's step, the records
// that bring the journal up to date and their write, which the keystroke's
// handler waits for; and the same up to the records on the disk (fdatasync),
// which the journal's own thread does meanwhile.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/teamdata/EditJournal.h"
#include "demo/DemoData.h"

namespace {

// Keystrokes typed into one player's name box of a 20-team file: each one
// merges into the step before, so the journal gets an undo and the longer
// step each time, as it does while a user types. The journal lies in the
// folder the benchmark runs in (the disk of the user's own folder when run
// from there), not in a temporary folder that may be held in memory.
void TypeKeystrokes(benchmark::State& state, bool waitForTheDisk) {
  const drib::Bytes disk = drib::demo::MakeTeamFileBytes(8, 20, 1);
  drib::TeamFile file = drib::DecodeTeamFile(disk);
  drib::EditHistory history;
  history.Reset(file);
  drib::JournalKeeper keeper;
  keeper.Forget(history);
  const std::filesystem::path path = std::filesystem::current_path() / "bench-recovery.journal";
  drib::JournalFile journal(path);
  std::string name = file.teams[3].players[5].playerName();
  name.resize(22, ' ');
  std::size_t k = 0;
  std::size_t written = 0;
  for (auto _ : state) {
    name[k % 22] = static_cast<char>('A' + k % 26);
    ++k;
    file.teams[3].players[5].setPlayerName(name);
    history.Record(file, "Typing in NAME", 1);
    bool restarted = false;
    const drib::Bytes records =
        keeper.RecordsFor(history, file, "/data/TEAM.008", disk, 1765600000, journal.Started(), restarted);
    written += records.size();
    auto error = restarted ? journal.Start(records) : journal.Append(records);
    if (!error && waitForTheDisk) error = journal.WaitFlushed();
    if (error) state.SkipWithError(error->reason.c_str());
  }
  state.counters["bytes_per_step"] = static_cast<double>(written) / static_cast<double>(state.iterations());
  journal.Remove();
}

// What the keystroke's handler waits for.
void BM_JournalStepAfterKeystroke(benchmark::State& state) { TypeKeystrokes(state, false); }
BENCHMARK(BM_JournalStepAfterKeystroke)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Up to the step on the disk: how much a power cut can take.
void BM_JournalStepOnTheDisk(benchmark::State& state) { TypeKeystrokes(state, true); }
BENCHMARK(BM_JournalStepOnTheDisk)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
