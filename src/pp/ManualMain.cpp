// Writes pp's manual page and shell completions from its own command table:
// make_pp_manual MAN_FOLDER COMPLETION_FOLDER
#include <iostream>

#include "pp/PackerUsage.h"
#include "tools/manual/ProgramManual.h"

int main(int argc, char** argv) {
  using namespace drib::manual;
  // Exactly two operands are needed: the manual folder and the completion folder. Anything else
  // returns 2, the same status the page lists for wrong usage.
  if (argc != 3) {
    std::cerr << "Usage: make_pp_manual MAN_FOLDER COMPLETION_FOLDER\n";
    return 2;
  }
  ProgramDoc program;
  program.name = "pp";
  program.version = DRIB_VERSION;
  program.summary = "unpack and pack the RNC-packed files of Dribblehall's Amiga edition";
  program.description = {
      "pp unpacks the team files of the game's Amiga edition packed in the RNC format, and packs them again "
      "(RNC method 1). The editor starts it in the data folder; it can be run by hand there too.",
      drib::pp::kPatternHelp,
      "pp u keeps the packed original of every file it unpacks in the folder pp-unpacked beside the files: the "
      "record of what was unpacked. A file is replaced only by complete, verified output."};
  for (const drib::pp::PackerOption& option : drib::pp::kPackerOptions) {
    OptionDoc doc;
    // A packer option with an empty short name is listed under its long name only.
    if (*option.shortName) doc.names.push_back(option.shortName);
    doc.names.push_back(option.longName);
    doc.help = option.help;
    program.options.push_back(doc);
  }
  for (const drib::pp::PackerCommandLine& command : drib::pp::kPackerCommands)
    program.commands.push_back({command.name, command.help, {}, {{command.argument, "", true, true}}});
  program.exitStatus = {"0: every file was handled.", "1: a file could not be handled; the others were.",
                        "2: wrong usage."};
  program.examples = {"pp u \"*.*\"", "pp p \"*.*\""};
  program.seeAlso = {"dribble(1)"};
  // Returns 1 when WriteManualFiles reports failure, so a build step that runs this tool can stop
  // on it.
  return WriteManualFiles(program, argv[1], argv[2]) ? 0 : 1;
}
