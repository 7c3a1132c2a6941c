// Start-up to the main window shown, offscreen, against a bare Qt Widgets
// program that shows an empty window of the same size, and the same with one
// line of text. Each iteration starts them as processes, one after the other
// (the order alternating), so that the load of the machine falls on all
// alike. The editor runs without its 500 ms splash pause (the time of the
// benchmark) and once more with it, for the wait beyond the pause
// ("beyond_pause_ms"). Counters: the mean milliseconds of each from process
// start to its window painted, and the editor's ratios to the bare window.
// The environment variable DRIB_STARTUP_EDITOR names another build of
// startup_editor to time instead, such as one from before a change.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
// The program's splash pause (kSplashPause in shell/StartUp.h).
constexpr double kSplashPauseMs = 500;

struct Shown {
  double milliseconds = 0;
  int width = 0, height = 0;
};

// Starts `arguments` and times it up to its line "shown W H"; waits for the
// process to end before returning, so runs never overlap.
std::optional<Shown> TimeToShown(const std::vector<std::string>& arguments) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    return std::nullopt;
  }
  std::string line;
  char c = 0;
  while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') line += c;
  const Clock::time_point shown = Clock::now();
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);

  Shown result;
  if (std::sscanf(line.c_str(), "shown %d %d", &result.width, &result.height) != 2) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  result.milliseconds = std::chrono::duration<double, std::milli>(shown - start).count();
  return result;
}

// A program folder as the editor expects it: the kit sheet and nothing else.
struct ProgramFolder {
  fs::path path = fs::temp_directory_path() / ("drib-bench-startup-" + std::to_string(std::random_device()()));
  ProgramFolder() {
    fs::create_directories(path);
    fs::copy_file(fs::path(DRIB_RESOURCES) / "kitsO.bmp", path / "kitsO.bmp");
  }
  ~ProgramFolder() { fs::remove_all(path); }
};

void BM_StartUpToMainWindowShown(benchmark::State& state) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const ProgramFolder folder;
  // Another build of the editor probe, to compare a change with what was
  // before it under the same load.
  const char* otherProbe = std::getenv("DRIB_STARTUP_EDITOR");
  const std::vector<std::string> editor = {otherProbe ? otherProbe : DRIB_STARTUP_EDITOR, folder.path.string()};
  // The first run learns the window's size and warms the disk cache and the
  // font cache for both.
  const std::optional<Shown> first = TimeToShown(editor);
  if (!first) {
    state.SkipWithError("the editor did not start");
    return;
  }
  const std::vector<std::string> bare = {DRIB_STARTUP_BARE, std::to_string(first->width),
                                         std::to_string(first->height)};
  if (!TimeToShown(bare)) {
    state.SkipWithError("the bare window did not start");
    return;
  }

  std::vector<std::string> bareText = bare;
  bareText.push_back("text");
  std::vector<std::string> editorPaused = editor;
  editorPaused.push_back("pause");

  double editorTotal = 0, bareTotal = 0, textTotal = 0, beyondPauseTotal = 0;
  bool editorFirst = true;
  for (auto _ : state) {
    std::optional<Shown> editorRun, bareRun, textRun, pausedRun;
    if (editorFirst) {
      editorRun = TimeToShown(editor);
      bareRun = TimeToShown(bare);
      textRun = TimeToShown(bareText);
      pausedRun = TimeToShown(editorPaused);
    } else {
      pausedRun = TimeToShown(editorPaused);
      textRun = TimeToShown(bareText);
      bareRun = TimeToShown(bare);
      editorRun = TimeToShown(editor);
    }
    editorFirst = !editorFirst;
    if (!editorRun || !bareRun || !textRun || !pausedRun) {
      state.SkipWithError("a start-up failed");
      return;
    }
    state.SetIterationTime(editorRun->milliseconds / 1000.0);
    editorTotal += editorRun->milliseconds;
    bareTotal += bareRun->milliseconds;
    textTotal += textRun->milliseconds;
    beyondPauseTotal += pausedRun->milliseconds - kSplashPauseMs;
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["editor_ms"] = editorTotal / iterations;
  state.counters["bare_ms"] = bareTotal / iterations;
  state.counters["ratio"] = editorTotal / bareTotal;
  state.counters["bare_text_ms"] = textTotal / iterations;
  state.counters["ratio_text"] = editorTotal / textTotal;
  state.counters["beyond_pause_ms"] = beyondPauseTotal / iterations;
  state.counters["ratio_beyond_pause"] = beyondPauseTotal / bareTotal;
}
BENCHMARK(BM_StartUpToMainWindowShown)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
