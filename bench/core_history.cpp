// The edit history: recording keystroke steps and what 1,000 of them hold.
#include <benchmark/benchmark.h>

#include "core/teamdata/EditHistory.h"
#include "demo/DemoData.h"

namespace {

// 1,000 keystrokes, each in a box of its own (so none merges with the one
// before), each changing one character of a player's name in a 20-team file.
void BM_ThousandKeystrokeSteps(benchmark::State& state) {
  const drib::TeamFile opened = drib::DecodeTeamFile(drib::demo::MakeTeamFileBytes(8, 20, 1));
  std::size_t memory = 0;
  for (auto _ : state) {
    drib::TeamFile file = opened;
    drib::EditHistory history;
    history.Reset(file);
    for (int k = 0; k < 1000; ++k) {
      drib::PlayerRecord& player = file.teams[static_cast<std::size_t>(k % 20)].players[static_cast<std::size_t>(k % 16)];
      std::string name = player.playerName();
      name.resize(22, ' ');
      char& typed = name[static_cast<std::size_t>(k % 22)];
      const char letter = static_cast<char>('A' + k % 26);
      typed = typed == letter ? '#' : letter;
      player.setPlayerName(name);
      history.Record(file, "Typing in NAME", static_cast<std::uint64_t>(k % 2 + 1));
    }
    if (history.StepCount() != 1000) state.SkipWithError("not every keystroke made a step");
    memory = history.MemoryUse();
  }
  state.counters["history_KiB"] = static_cast<double>(memory) / 1024.0;
}
BENCHMARK(BM_ThousandKeystrokeSteps)->Unit(benchmark::kMillisecond);

}  // namespace
