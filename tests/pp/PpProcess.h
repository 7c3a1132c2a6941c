#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/ProgramRun.h"

namespace drib::testing {

using PpRun = ProgramRun;

// pp needs little memory; the bound makes a run that reads a huge file whole fail.
inline constexpr std::size_t kPpMemoryLimitMb = 512;

// Runs the built pp program, or `executable`, in `workingFolder` with the
// arguments, each passed as it is, and waits for it.
inline PpRun RunPp(const std::filesystem::path& workingFolder, const std::vector<std::string>& args,
                   const std::filesystem::path& executable = DRIB_PP_EXECUTABLE) {
  ProgramOptions options;
  options.workingFolder = workingFolder;
  options.memoryLimitMb = kPpMemoryLimitMb;
  return RunProgram(executable.string(), options, args);
}

// The same in the folder open as `workingFolderFd`, which may lie deeper
// than any absolute path can name.
inline PpRun RunPpInFolderFd(int workingFolderFd, const std::vector<std::string>& args) {
  ProgramOptions options;
  options.workingFolderFd = workingFolderFd;
  options.memoryLimitMb = kPpMemoryLimitMb;
  return RunProgram(DRIB_PP_EXECUTABLE, options, args);
}

}  // namespace drib::testing
