#include "PpProcess.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "support/TempDir.h"

namespace drib::testing {

namespace {

// pp needs little memory; the bound makes a run that reads a huge file whole fail.
constexpr rlim_t kPpMemoryLimitMb = 512;

// Runs in the child before the program starts.
void BoundMemory() {
#ifdef __SANITIZE_ADDRESS__
  // AddressSanitizer reserves terabytes of address space for its shadow
  // memory, so a bound on the address space would stop a sanitized pp from
  // starting. Its allocator ends the program on any single allocation above
  // the bound instead.
  const char* options = std::getenv("ASAN_OPTIONS");
  const std::string bounded = (options != nullptr ? std::string(options) + ":" : std::string()) +
                              "max_allocation_size_mb=" + std::to_string(kPpMemoryLimitMb);
  setenv("ASAN_OPTIONS", bounded.c_str(), 1);
#else
  const rlimit memory{kPpMemoryLimitMb << 20, kPpMemoryLimitMb << 20};
  setrlimit(RLIMIT_AS, &memory);
#endif
}

// `enterFolder` runs in the child before the program starts.
template <class EnterFolder>
PpRun Run(const std::filesystem::path& executable, const std::vector<std::string>& args, EnterFolder enterFolder) {
  const TempDir capture;
  const std::string outPath = (capture / "out").string();
  const std::string errPath = (capture / "err").string();
  std::vector<std::string> argv = {executable.string()};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> argvPointers;
  for (std::string& arg : argv) argvPointers.push_back(arg.data());
  argvPointers.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 || !enterFolder()) _exit(126);
    BoundMemory();
    execv(argvPointers[0], argvPointers.data());
    _exit(127);
  }
  PpRun run;
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  run.out = ReadText(capture / "out");
  run.err = ReadText(capture / "err");
  return run;
}

}  // namespace

PpRun RunPp(const std::filesystem::path& workingFolder, const std::vector<std::string>& args,
            const std::filesystem::path& executable) {
  return Run(executable, args, [&] { return chdir(workingFolder.c_str()) == 0; });
}

PpRun RunPpInFolderFd(int workingFolderFd, const std::vector<std::string>& args) {
  return Run(DRIB_PP_EXECUTABLE, args, [&] { return fchdir(workingFolderFd) == 0; });
}

}  // namespace drib::testing
