// Find Player over a full data folder: 86 team files of 255 teams each. The
// window reads and indexes the folder when it opens and searches the index at
// every key typed; that search should take well under 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "core/common/FileIO.h"
#include "core/folder/PlayerSearch.h"
#include "core/text/CodePage.h"
#include "demo/DemoData.h"

namespace {

constexpr int kFiles = 86;
constexpr int kTeams = 255;

std::vector<drib::folder::FolderFile> FullFolder() {
  std::vector<drib::folder::FolderFile> files;
  for (int f = 0; f < kFiles; ++f) {
    drib::folder::FolderFile file;
    file.fileName = "TEAM." + std::to_string(1000 + f).substr(1);
    file.image = drib::demo::MakeTeamFileBytes(f, kTeams, static_cast<std::uint32_t>(f + 1));
    file.teams = drib::DecodeTeamFile(file.image);
    files.push_back(std::move(file));
  }
  return files;
}

void BM_FindPlayerInFullFolder(benchmark::State& state) {
  const drib::folder::PlayerSearch search(drib::kDefaultCodePageNumber);
  const drib::folder::NameIndex index = search.Index(FullFolder());
  const drib::folder::SearchQuery query{"m\xC3\xBCl", {}, {}};  // "mül", as typed
  std::size_t hits = 0;
  for (auto _ : state) {
    hits = search.Find(index, query).size();
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits"] = static_cast<double>(hits);
  state.counters["players"] = kFiles * kTeams * 16.0;
}
BENCHMARK(BM_FindPlayerInFullFolder)->Unit(benchmark::kMillisecond);

void BM_FindPlayerWithFilters(benchmark::State& state) {
  const drib::folder::PlayerSearch search(drib::kDefaultCodePageNumber);
  const drib::folder::NameIndex index = search.Index(FullFolder());
  const drib::folder::SearchQuery query{"a", 8, 7};  // ENG strikers with an A in their names
  for (auto _ : state) benchmark::DoNotOptimize(search.Find(index, query).size());
}
BENCHMARK(BM_FindPlayerWithFilters)->Unit(benchmark::kMillisecond);

// What the window does once when it opens, after reading the files.
void BM_IndexFullFolder(benchmark::State& state) {
  const std::vector<drib::folder::FolderFile> files = FullFolder();
  const drib::folder::PlayerSearch search(drib::kDefaultCodePageNumber);
  for (auto _ : state) benchmark::DoNotOptimize(search.Index(files).names.size());
}
BENCHMARK(BM_IndexFullFolder)->Unit(benchmark::kMillisecond);

void BM_ReadFullFolder(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("drib-bench-folder-" + std::to_string(std::random_device()()));
  std::filesystem::create_directories(folder);
  for (const drib::folder::FolderFile& file : FullFolder())
    if (drib::WriteFileAtomically(folder / file.fileName, file.image)) state.SkipWithError("cannot write the folder");
  for (auto _ : state) benchmark::DoNotOptimize(drib::folder::ScanTeamFolder(folder).ok());
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadFullFolder)->Unit(benchmark::kMillisecond);

}  // namespace
