// A hostile logo: a 1 x 1 RLE8 bitmap followed by many MiB of runs. The
// reader refuses it at the first run past the picture instead of decoding
// every run, so showing its team does not stall the window.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/common/Bytes.h"
#include "core/common/FileIO.h"
#include "core/editing/BmpPicture.h"

namespace {

void PutU32(drib::Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

drib::Bytes EndlessRunsLogo(std::size_t mebibytes) {
  constexpr std::size_t kPixelsAt = 14 + 40 + 8;  // headers and a palette of two colours
  drib::Bytes file(kPixelsAt, 0);
  file[0] = 'B';
  file[1] = 'M';
  PutU32(file, 10, kPixelsAt);
  PutU32(file, 14, 40);
  PutU32(file, 18, 1);  // width
  PutU32(file, 22, 1);  // height
  file[26] = 1;         // planes
  file[28] = 8;         // bits per pixel
  PutU32(file, 30, 1);  // RLE8
  PutU32(file, 46, 2);  // colours used
  file.reserve(kPixelsAt + (mebibytes << 20) + 2);
  while (file.size() < kPixelsAt + (mebibytes << 20)) {
    file.push_back(255);  // runs of 255 pixels of colour 1
    file.push_back(1);
  }
  file.push_back(0);  // end of the picture
  file.push_back(1);
  return file;
}

void BM_RefuseEndlessRunsLogo(benchmark::State& state) {
  const drib::Bytes logo = EndlessRunsLogo(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    const drib::Expected<drib::BmpPicture> picture = drib::DecodeBmp(logo);
    if (picture) {
      state.SkipWithError("the logo was decoded instead of refused");
      return;
    }
    benchmark::DoNotOptimize(picture.error().reason.data());
  }
}
BENCHMARK(BM_RefuseEndlessRunsLogo)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

// The same from the logo folder: what showing the team costs, reading included
// (a file above 64 MiB is refused by its size before it is read).
void BM_ReadEndlessRunsLogoFile(benchmark::State& state) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("drib-bench-logo-" + std::to_string(state.range(0)) + ".bmp");
  if (drib::WriteFileAtomically(path, EndlessRunsLogo(static_cast<std::size_t>(state.range(0))))) {
    state.SkipWithError("the logo could not be written");
    return;
  }
  for (auto _ : state) {
    if (drib::ReadBmp(path)) {
      state.SkipWithError("the logo was decoded instead of refused");
      break;
    }
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReadEndlessRunsLogoFile)->Arg(16)->Arg(48)->Unit(benchmark::kMillisecond);

}  // namespace
