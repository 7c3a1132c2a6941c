// Unpacking speed of the RNC unpacker, CRC checks included, on files packed
// by the RNC method 1 packer.
#include <benchmark/benchmark.h>

#include "RncBenchInputs.h"
#include "core/rnc/RncPacker.h"
#include "core/rnc/RncUnpacker.h"

namespace {

// The originals are packed before the timed loop, so only unpacking is measured; throughput and
// "packed_ratio" are both measured against the original sizes, as in core_rnc.
void UnpackAll(benchmark::State& state, const std::vector<drib::Bytes>& originals) {
  std::vector<drib::Bytes> packed;
  for (const drib::Bytes& original : originals) packed.push_back(drib::PackRncMethod1(original));
  // One string receives the unpacker's problem text for every call; nothing in this benchmark
  // reads it.
  std::string problem;
  for (auto _ : state) {
    for (const drib::Bytes& file : packed) benchmark::DoNotOptimize(drib::UnpackRnc(file, problem));
  }
  // Unpacked bytes per second, since the originals are exactly what each pass yields.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * drib::bench::TotalSize(originals)));
  state.counters["packed_ratio"] = static_cast<double>(drib::bench::TotalSize(packed)) /
                                   static_cast<double>(drib::bench::TotalSize(originals));
}

void BM_UnpackDemoTeamFiles(benchmark::State& state) { UnpackAll(state, drib::bench::DemoTeamFiles()); }
BENCHMARK(BM_UnpackDemoTeamFiles)->Unit(benchmark::kMillisecond);

// The demo team files as another packer packed them: the files of the
// comparison with other unpackers (ancient_bench, pp_process_bench).
void BM_UnpackDemoTeamSamples(benchmark::State& state) {
  const std::vector<drib::Bytes> packed = drib::bench::DemoTeamSamplesPacked();
  std::string problem;
  std::size_t unpackedSize = 0;
  // The originals of these samples are not loaded here, so their unpacked size comes from one
  // untimed unpack of each sample; the dereference relies on every sample unpacking.
  for (const drib::Bytes& file : packed) unpackedSize += drib::UnpackRnc(file, problem)->size();
  for (auto _ : state) {
    for (const drib::Bytes& file : packed) benchmark::DoNotOptimize(drib::UnpackRnc(file, problem));
  }
  // Counts unpacked output, the same measure the libancient benchmark uses on the same files.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * unpackedSize));
}
BENCHMARK(BM_UnpackDemoTeamSamples)->Unit(benchmark::kMillisecond);

void BM_UnpackTeamFiles(benchmark::State& state) { UnpackAll(state, drib::bench::TeamFileSet()); }
BENCHMARK(BM_UnpackTeamFiles)->Unit(benchmark::kMillisecond);

// 262,144 bytes of mixed data, built anew each time the function is called.
void BM_UnpackMixedData(benchmark::State& state) { UnpackAll(state, {drib::bench::MixedData(1 << 18)}); }
BENCHMARK(BM_UnpackMixedData)->Unit(benchmark::kMillisecond);

}  // namespace
