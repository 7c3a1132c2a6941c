// Drawing both kits from the kit sheet, and the skill calculator's search for
// its hardest targets.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/editing/KitPalette.h"
#include "core/editing/KitSheet.h"
#include "core/valuation/SkillCalculator.h"

namespace {

void BM_DrawBothKits(benchmark::State& state) {
  const drib::Expected<drib::RgbImage> sheet =
      drib::ReadKitSheet(std::filesystem::path(DRIB_RESOURCES) / "kitsO.bmp");
  if (!sheet) {
    state.SkipWithError(sheet.error().reason.c_str());
    return;
  }
  const drib::KitColours home{drib::KitPalette[4], drib::KitPalette[1], drib::KitPalette[2], drib::KitPalette[9]};
  const drib::KitColours away{drib::KitPalette[5], drib::KitPalette[9], drib::KitPalette[1], drib::KitPalette[8]};
  int style = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(drib::DrawKit(sheet.value(), style, home));
    benchmark::DoNotOptimize(drib::DrawKit(sheet.value(), 3 - style, away));
    style = (style + 1) % 4;
  }
}
BENCHMARK(BM_DrawBothKits)->Unit(benchmark::kMicrosecond);

// Target 46 ("10M") is the top of class 9: every draw must be at the top of
// its range, one attempt in 648 on average; 49 ("15M+") one in 192.
void BM_GenerateSkills(benchmark::State& state) {
  const int target = static_cast<int>(state.range(0));
  drib::SkillGenerator generator(12345);
  for (auto _ : state)
    benchmark::DoNotOptimize(drib::GenerateSkills(3, false, drib::PriceClass(target), target, generator));
}
BENCHMARK(BM_GenerateSkills)->Arg(46)->Arg(49)->Arg(28)->Unit(benchmark::kMicrosecond);

}  // namespace
