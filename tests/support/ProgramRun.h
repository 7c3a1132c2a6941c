#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace drib::testing {

struct ProgramRun {
  int status = -1;  // the exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Where and how a program runs.
struct ProgramOptions {
  // The working folder: the folder open as `workingFolderFd` when that is not
  // -1 (it may lie deeper than any absolute path can name), else this one.
  std::filesystem::path workingFolder;
  int workingFolderFd = -1;
  // A bound on the program's memory, so that a program that reads a huge
  // file whole fails; 0 for none.
  std::size_t memoryLimitMb = 0;
};

// Runs a built program with the arguments, each passed as it is, with no
// terminal on its standard streams, and waits for it.
ProgramRun RunProgram(const std::string& executable, const ProgramOptions& options,
                      const std::vector<std::string>& args);

// The same in `workingFolder`, with no bound on memory.
ProgramRun RunProgram(const std::string& executable, const std::filesystem::path& workingFolder,
                      const std::vector<std::string>& args);

// The same, with standard error on a pseudo-terminal (so that the program
// sees a terminal there) whose bytes are kept as written, without the
// terminal's own changes to line ends; standard output is no terminal.
ProgramRun RunProgramWithTerminalErrors(const std::string& executable, const std::filesystem::path& workingFolder,
                                        const std::vector<std::string>& args);

}  // namespace drib::testing
