// pp: unpacks and packs the RNC-packed files of the Amiga edition's data folder.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "PackerCommand.h"
#include "PackerUsage.h"

namespace {

// The running program's file, so that it is never packed.
std::filesystem::path OwnExecutable(const char* argv0) {
#ifdef __linux__
  (void)argv0;
  return "/proc/self/exe";
#else
  return argv0 ? std::filesystem::path(argv0) : std::filesystem::path();
#endif
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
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
