// Importing JSON documents, right ones and hostile ones of the same order of
// size: each must take time in proportion to its length, whatever its shape
// (deep nesting, one object of many members, one very long name).
#include <benchmark/benchmark.h>

#include <string>

#include "core/exchange/TeamFileJson.h"
#include "demo/DemoData.h"

namespace {

using drib::exchange::ImportTeamFileText;

void RunImport(benchmark::State& state, const std::string& document) {
  for (auto _ : state) benchmark::DoNotOptimize(ImportTeamFileText(document));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.size()));
  state.counters["documentBytes"] = static_cast<double>(document.size());
}

// The export of a full 255-team file, as import meets it most.
void BM_ImportDocument255Teams(benchmark::State& state) {
  const drib::Bytes image = drib::demo::MakeTeamFileBytes(8, 255, 1);
  RunImport(state, drib::exchange::ExportTeamFile(image, 1252).dump(2));
}
BENCHMARK(BM_ImportDocument255Teams)->Unit(benchmark::kMillisecond);

// Lists nested `levels` deep around a number no double holds.
void BM_ImportDeeplyNestedLists(benchmark::State& state) {
  const auto levels = static_cast<std::size_t>(state.range(0));
  RunImport(state, std::string(levels, '[') + "1e400" + std::string(levels, ']'));
}
BENCHMARK(BM_ImportDeeplyNestedLists)->Arg(1000)->Arg(300000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// One object of `members` members.
void BM_ImportOneWideObject(benchmark::State& state) {
  const auto members = static_cast<std::size_t>(state.range(0));
  std::string document = "{";
  for (std::size_t i = 0; i < members; ++i) document += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
  RunImport(state, document + "}");
}
BENCHMARK(BM_ImportOneWideObject)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A member whose name is `length` bytes long, which no message may echo whole.
void BM_ImportOneLongName(benchmark::State& state) {
  const auto length = static_cast<std::size_t>(state.range(0));
  RunImport(state, "{\"" + std::string(length, 'k') + "\":0}");
}
BENCHMARK(BM_ImportOneLongName)->Arg(1 << 20)->Arg(50 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
