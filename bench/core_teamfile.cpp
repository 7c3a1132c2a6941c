// Decoding and encoding a full 255-team file.
#include <benchmark/benchmark.h>

#include "core/teamdata/TeamFile.h"
#include "demo/DemoData.h"

namespace {

// The image is made once; only decoding is timed, and throughput counts the image's bytes per
// decode.
void BM_DecodeTeamFile255(benchmark::State& state) {
  const drib::Bytes image = drib::demo::MakeTeamFileBytes(8, 255, 1);
  for (auto _ : state) benchmark::DoNotOptimize(drib::DecodeTeamFile(image));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.size()));
}
BENCHMARK(BM_DecodeTeamFile255);

void BM_EncodeTeamFile255(benchmark::State& state) {
  const drib::Bytes original = drib::demo::MakeTeamFileBytes(8, 255, 1);
  const drib::TeamFile file = drib::DecodeTeamFile(original);
  // The image to encode into starts as a copy of the decoded bytes and is reused by every
  // iteration.
  drib::Bytes image = original;
  for (auto _ : state) {
    drib::EncodeTeamFile(file, image);
    benchmark::DoNotOptimize(image.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.size()));
}
BENCHMARK(BM_EncodeTeamFile255);

}  // namespace
