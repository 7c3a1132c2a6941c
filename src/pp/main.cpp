// pp: unpacks and packs the RNC-packed files of the Amiga edition's data folder.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "core/common/ConsoleText.h"
#include "core/common/ProgramArguments.h"
#include "pp/PackerCommand.h"
#include "pp/PackerUsage.h"

namespace {

// The running program's file, so that it is never packed.
std::filesystem::path OwnExecutable(const char* argv0) {
#ifdef __linux__
  (void)argv0;
  return "/proc/self/exe";
#elif defined(_WIN32)
  // The name the program was started by may lack ".exe" or have been found
  // on the search path.
  (void)argv0;
  std::wstring path(MAX_PATH, L'\0');
  while (true) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) return path.substr(0, length);
    path.resize(path.size() * 2);
  }
#else
  return argv0 ? std::filesystem::path(argv0) : std::filesystem::path();
#endif
}

}  // namespace

int main(int argc, char** argv) {
  drib::ProgramArguments arguments(argc, argv);
  const drib::ConsoleStandardStreams consoleText;
  const std::vector<std::string> args(arguments.argv() + std::min(arguments.argc(), 1),
                                      arguments.argv() + arguments.argc());
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << drib::pp::PackerUsage();
    return drib::pp::kExitDone;
  }
  if (args.size() == 1 && args[0] == "--version") {
    std::cout << "pp " << DRIB_VERSION << "\n";
    return drib::pp::kExitDone;
  }
  return drib::pp::RunPacker(args, std::cout, std::cerr, OwnExecutable(argc > 0 ? argv[0] : nullptr));
}
