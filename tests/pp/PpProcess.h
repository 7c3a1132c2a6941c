#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/ProgramRun.h"

namespace drib::testing {

using PpRun = ProgramRun;

// Runs the built pp program, or `executable`, in `workingFolder` with the
// arguments, each passed as it is, and waits for it.
PpRun RunPp(const std::filesystem::path& workingFolder, const std::vector<std::string>& args,
            const std::filesystem::path& executable = DRIB_PP_EXECUTABLE);

// The same in the folder open as `workingFolderFd`, which may lie deeper
// than any absolute path can name.
PpRun RunPpInFolderFd(int workingFolderFd, const std::vector<std::string>& args);

}  // namespace drib::testing
