// dribble: the editor's data rules at the command line, for whole data folders.
#include "CommandLine.h"

int main(int argc, char** argv) {
  drib::cli::Console console;
  drib::cli::CommandLine commandLine;
  return commandLine.Run(argc, argv, console);
}
