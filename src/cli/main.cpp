// dribble: the editor's data rules at the command line, for whole data folders.
#include "CommandLine.h"

int main(int argc, char** argv) {
  drib::cli::Console console;
  drib::cli::CommandLine commandLine;
  const int status = commandLine.Run(argc, argv, console);
  // Output that did not reach its file or pipe is a failure, whatever the command found.
  if (!console.OutputWritten() && status == drib::cli::kExitOk) return drib::cli::kExitFindings;
  return status;
}
