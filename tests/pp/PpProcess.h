#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/ProgramRun.h"

namespace drib::testing {

using PpRun = ProgramRun;

// Runs the built pp program in `workingFolder` with the arguments, each passed
// as it is, and waits for it.
PpRun RunPp(const std::filesystem::path& workingFolder, const std::vector<std::string>& args);

}  // namespace drib::testing
