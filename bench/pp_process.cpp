// What a whole run of pp costs in CPU, process start-up included, against the
// least a process costs (bare_c_version, a C program that prints one line)
// and, where Debian's ancient program is installed, against its run on the
// same files. Each iteration starts the programs as processes and waits for
// them; the counter cpu_ms is the children's user and system time per
// iteration, the figure to compare (wall time includes pp's flushes to disk).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const char* const kSamples[] = {"demo-team-002.m1.rnc", "demo-team-003.m1.rnc", "demo-team-004.m1.rnc"};

double ChildrenCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Runs the program to its end, its output discarded; false when it failed.
bool Run(std::vector<std::string> arguments, const fs::path& folder = {}) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A folder of fresh copies of the packed samples for each iteration.
class SampleFolder {
 public:
  SampleFolder() : path_(fs::temp_directory_path() / ("drib-bench-pp-" + std::to_string(std::random_device()()))) {}
  ~SampleFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  bool Fill() {
    std::error_code ec;
    fs::remove_all(path_, ec);
    fs::create_directories(path_, ec);
    for (const char* name : kSamples) fs::copy_file(fs::path(DRIB_TEST_DATA) / "rnc" / name, path_ / name, ec);
    return !ec;
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void TimeRuns(benchmark::State& state, const std::function<bool()>& prepare, const std::function<bool()>& runs) {
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!prepare()) state.SkipWithError("could not prepare the files");
    const double before = ChildrenCpuMs();
    state.ResumeTiming();
    if (!runs()) state.SkipWithError("a run failed");
    cpu += ChildrenCpuMs() - before;
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

bool Nothing() { return true; }

void BM_BareCVersion(benchmark::State& state) {
  TimeRuns(state, Nothing, [] { return Run({DRIB_BARE_C_VERSION}); });
}
BENCHMARK(BM_BareCVersion)->Unit(benchmark::kMillisecond);

void BM_PpVersion(benchmark::State& state) {
  TimeRuns(state, Nothing, [] { return Run({DRIB_PP, "--version"}); });
}
BENCHMARK(BM_PpVersion)->Unit(benchmark::kMillisecond);

// One run of `unpack NAME` for each packed demo team file, as the editor's
// "u FILE" runs pp.
void UnpackEachSample(benchmark::State& state, const std::function<std::vector<std::string>(const char*)>& command) {
  SampleFolder folder;
  TimeRuns(
      state, [&] { return folder.Fill(); },
      [&] {
        for (const char* name : kSamples)
          if (!Run(command(name), folder.path())) return false;
        return true;
      });
}

void BM_PpUnpackDemoTeamSamples(benchmark::State& state) {
  UnpackEachSample(state, [](const char* name) { return std::vector<std::string>{DRIB_PP, "u", name}; });
}
BENCHMARK(BM_PpUnpackDemoTeamSamples)->Unit(benchmark::kMillisecond);

#ifdef DRIB_ANCIENT
void BM_AncientDecompressDemoTeamSamples(benchmark::State& state) {
  UnpackEachSample(state, [](const char* name) {
    return std::vector<std::string>{DRIB_ANCIENT, "decompress", name, std::string(name) + ".out"};
  });
}
BENCHMARK(BM_AncientDecompressDemoTeamSamples)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
