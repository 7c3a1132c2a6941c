// The decode loop of Debian's libancient on the files of BM_UnpackDemoTeamSamples
// (core_bench), CRC checks included: the yardstick for the program's own
// unpacker. Built only where libancient is installed.
#include <ancient/ancient.hpp>
#include <benchmark/benchmark.h>

#include "RncBenchInputs.h"

namespace {

void BM_AncientUnpackDemoTeamSamples(benchmark::State& state) {
  const std::vector<drib::Bytes> packed = drib::bench::DemoTeamSamplesPacked();
  std::size_t unpackedSize = 0;
  for (const drib::Bytes& file : packed) unpackedSize += ancient::Decompressor(file, true, true).decompress(true).size();
  for (auto _ : state) {
    for (const drib::Bytes& file : packed) {
      ancient::Decompressor decompressor(file, true, true);
      benchmark::DoNotOptimize(decompressor.decompress(true));
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * unpackedSize));
}
BENCHMARK(BM_AncientUnpackDemoTeamSamples)->Unit(benchmark::kMillisecond);

}  // namespace
