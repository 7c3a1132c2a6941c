// dribble: the editor's data rules at the command line, for whole data folders.
#include "cli/CommandLine.h"
#include "core/common/ConsoleText.h"
#include "core/common/ProgramArguments.h"

int main(int argc, char** argv) {
  drib::ProgramArguments arguments(argc, argv);
  const drib::ConsoleStandardStreams consoleText;
  drib::cli::Console console;
  drib::cli::CommandLine commandLine;
  const int status = commandLine.Run(arguments.argc(), arguments.argv(), console);
  // Output that did not reach its file or pipe is a failure, whatever the command found.
  if (!console.OutputWritten() && status == drib::cli::kExitOk) return drib::cli::kExitFindings;
  return status;
}
