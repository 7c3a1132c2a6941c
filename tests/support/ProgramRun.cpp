#include "support/ProgramRun.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

#include "support/TempDir.h"

namespace drib::testing {
namespace {

std::vector<std::string> ArgumentsOf(const std::string& executable, const std::vector<std::string>& args) {
  std::vector<std::string> argv = {executable};
  argv.insert(argv.end(), args.begin(), args.end());
  return argv;
}

// In the child, before the program starts.
void BoundMemory(std::size_t megabytes) {
  if (megabytes == 0) return;
#ifdef __SANITIZE_ADDRESS__
  // AddressSanitizer reserves terabytes of address space for its shadow
  // memory, so a bound on the address space would stop a sanitized program
  // from starting. Its allocator ends the program on any single allocation
  // above the bound instead.
  const char* options = std::getenv("ASAN_OPTIONS");
  const std::string bounded = (options != nullptr ? std::string(options) + ":" : std::string()) +
                              "max_allocation_size_mb=" + std::to_string(megabytes);
  setenv("ASAN_OPTIONS", bounded.c_str(), 1);
#else
  const rlim_t bytes = static_cast<rlim_t>(megabytes) << 20;
  const rlimit memory{bytes, bytes};
  setrlimit(RLIMIT_AS, &memory);
#endif
}

bool EnterFolder(const ProgramOptions& options) {
  return options.workingFolderFd >= 0 ? fchdir(options.workingFolderFd) == 0
                                      : chdir(options.workingFolder.c_str()) == 0;
}

// In the child: standard output to `outPath`, standard error to `errFd`
// (a file's when -1), then the program.
[[noreturn]] void Exec(std::vector<std::string> argv, const ProgramOptions& options, const std::string& outPath,
                       const std::string& errPath, int errFd) {
  std::vector<char*> argvPointers;
  for (std::string& arg : argv) argvPointers.push_back(arg.data());
  argvPointers.push_back(nullptr);
  const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int err = errFd >= 0 ? errFd : open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 || !EnterFolder(options)) _exit(126);
  BoundMemory(options.memoryLimitMb);
  execv(argvPointers[0], argvPointers.data());
  _exit(127);
}

int ExitStatus(pid_t child) {
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProgramRun RunProgram(const std::string& executable, const ProgramOptions& options,
                      const std::vector<std::string>& args) {
  const TempDir capture;
  const std::string outPath = (capture / "out").string();
  const std::string errPath = (capture / "err").string();
  const std::vector<std::string> argv = ArgumentsOf(executable, args);
  const pid_t child = fork();
  if (child == 0) Exec(argv, options, outPath, errPath, -1);
  ProgramRun run;
  run.status = ExitStatus(child);
  run.out = ReadText(capture / "out");
  run.err = ReadText(capture / "err");
  return run;
}

ProgramRun RunProgram(const std::string& executable, const std::filesystem::path& workingFolder,
                      const std::vector<std::string>& args) {
  ProgramOptions options;
  options.workingFolder = workingFolder;
  return RunProgram(executable, options, args);
}

ProgramRun RunProgramWithTerminalErrors(const std::string& executable, const std::filesystem::path& workingFolder,
                                        const std::vector<std::string>& args) {
  const TempDir capture;
  const std::string outPath = (capture / "out").string();
  const std::vector<std::string> argv = ArgumentsOf(executable, args);
  ProgramOptions options;
  options.workingFolder = workingFolder;
  ProgramRun run;
  int terminal = -1, programSide = -1;
  termios raw{};
  cfmakeraw(&raw);  // bytes pass as written: no "\r\n" for "\n"
  if (openpty(&terminal, &programSide, nullptr, &raw, nullptr) != 0) return run;
  const pid_t child = fork();
  if (child == 0) {
    close(terminal);
    Exec(argv, options, outPath, "", programSide);
  }
  close(programSide);
  // Read until the program's side is closed by its exit (EIO), so that it
  // never waits on a full terminal.
  char buffer[4096];
  for (ssize_t got; (got = read(terminal, buffer, sizeof buffer)) > 0;) run.err.append(buffer, std::size_t(got));
  close(terminal);
  run.status = ExitStatus(child);
  run.out = ReadText(capture / "out");
  return run;
}

}  // namespace drib::testing
