#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace drib::testing {

struct ProgramRun {
  int status = -1;  // the exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs a built program in `workingFolder` with the arguments, each passed as
// it is, with no terminal on its standard streams, and waits for it.
ProgramRun RunProgram(const std::string& executable, const std::filesystem::path& workingFolder,
                      const std::vector<std::string>& args);

// The same, with standard error on a pseudo-terminal (so that the program
// sees a terminal there) whose bytes are kept as written, without the
// terminal's own changes to line ends; standard output is no terminal.
ProgramRun RunProgramWithTerminalErrors(const std::string& executable, const std::filesystem::path& workingFolder,
                                        const std::vector<std::string>& args);

}  // namespace drib::testing
