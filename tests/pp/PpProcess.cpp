#include "PpProcess.h"

namespace drib::testing {

PpRun RunPp(const std::filesystem::path& workingFolder, const std::vector<std::string>& args) {
  return RunProgram(DRIB_PP_EXECUTABLE, workingFolder, args);
}

}  // namespace drib::testing
