// Packing speed of the RNC method 1 packer, with the packed size against the
// original as the counter "packed_ratio".
#include <benchmark/benchmark.h>

#include "RncBenchInputs.h"
#include "core/rnc/RncPacker.h"

namespace {

// Packs every input once per iteration with the program's own packer; the throughput counts
// original bytes, and "packed_ratio" divides packed by original bytes, so 1,000 bytes packed to
// 400 give 0.4.
void PackAll(benchmark::State& state, const std::vector<drib::Bytes>& inputs) {
  std::size_t packedSize = 0;
  for (auto _ : state) {
    // Reset at each pass, so the ratio after the loop is that of one pass rather than a sum over
    // all iterations.
    packedSize = 0;
    for (const drib::Bytes& input : inputs) {
      const drib::Bytes packed = drib::PackRncMethod1(input);
      packedSize += packed.size();
      benchmark::DoNotOptimize(packed.data());
    }
  }
  const std::size_t original = drib::bench::TotalSize(inputs);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * original));
  state.counters["packed_ratio"] = static_cast<double>(packedSize) / static_cast<double>(original);
}

void BM_PackDemoTeamFiles(benchmark::State& state) {
  // A function-local static is built on the first call only, so the files are read once however
  // often the framework calls this function.
  static const std::vector<drib::Bytes> inputs = drib::bench::DemoTeamFiles();
  PackAll(state, inputs);
}
BENCHMARK(BM_PackDemoTeamFiles)->Unit(benchmark::kMillisecond);

void BM_PackTeamFiles(benchmark::State& state) {
  static const std::vector<drib::Bytes> inputs = drib::bench::TeamFileSet();
  PackAll(state, inputs);
}
BENCHMARK(BM_PackTeamFiles)->Unit(benchmark::kMillisecond);

void BM_PackMixedData(benchmark::State& state) {
  // 1 << 18 is 262,144 bytes.
  static const std::vector<drib::Bytes> inputs = {drib::bench::MixedData(1 << 18)};
  PackAll(state, inputs);
}
BENCHMARK(BM_PackMixedData)->Unit(benchmark::kMillisecond);

}  // namespace
