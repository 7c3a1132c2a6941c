// Writes dribble's manual pages and shell completions from its own command
// line definitions: make_dribble_manual MAN_FOLDER COMPLETION_FOLDER
#include <iostream>

#include "cli/CommandLine.h"
#include "tools/manual/ProgramManual.h"

namespace {

using namespace drib::manual;

// "TEXT:{json,csv}" is a value named TEXT that takes json or csv.
OptionDoc OptionOf(const CLI::Option& option) {
  OptionDoc doc;
  for (const std::string& name : option.get_snames()) doc.names.push_back("-" + name);
  for (const std::string& name : option.get_lnames()) doc.names.push_back("--" + name);
  doc.help = option.get_description();
  // An option with no value, such as a flag, is documented by its names and help alone.
  if (option.get_type_size() == 0) return doc;
  const std::string type = option.get_type_name();
  // The value's name is the type name up to its first colon: "TEXT:{json,csv}" gives "TEXT". A
  // type name without a colon is kept whole.
  doc.value = type.substr(0, type.find(':'));
  if (const auto brace = type.find(":{"); brace != std::string::npos && type.ends_with("}")) {
    // This takes the text between ":{" and the closing brace, which is "json,csv" in the example.
    std::string list = type.substr(brace + 2, type.size() - brace - 3);
    // Splits at each comma. For "json,csv" the first pass pushes "json" and sets start to 5, and
    // the second finds no comma, pushes "csv" and sets start to 9, which ends the loop.
    for (std::size_t start = 0; start <= list.size();) {
      const std::size_t comma = std::min(list.find(',', start), list.size());
      doc.choices.push_back(list.substr(start, comma - start));
      start = comma + 1;
    }
  }
  // Only a value named OUT is marked as a path value.
  doc.pathValue = doc.value == "OUT";
  return doc;
}

CommandDoc CommandOf(const CLI::App& command) {
  // Named options and positional arguments go into separate lists.
  CommandDoc doc{command.get_name(), command.get_description(), {}, {}};
  for (const CLI::Option* option : command.get_options()) {
    if (!option->get_positional()) {
      doc.options.push_back(OptionOf(*option));
      continue;
    }
    // The third field is true when the argument takes more than one value, and the fourth is true
    // unless the argument is named TEXT.
    doc.arguments.push_back({option->get_name(), option->get_description(), option->get_expected_max() > 1,
                             option->get_name() != "TEXT"});
  }
  return doc;
}

}  // namespace

int main(int argc, char** argv) {
  // A wrong argument count exits with 2, the same status the program lists for wrong usage.
  if (argc != 3) {
    std::cerr << "Usage: make_dribble_manual MAN_FOLDER COMPLETION_FOLDER\n";
    return 2;
  }
  drib::cli::CommandLine commandLine;
  const CLI::App& app = commandLine.app();
  ProgramDoc program;
  program.name = "dribble";
  program.version = DRIB_VERSION;
  program.summary = "read, export, import, search, check and compare the team files of Dribblehall";
  program.description = {
      app.get_description(),
      "A team file is a file named TEAM. and three digits (in any case); a data folder is a folder that holds "
      "team files. Commands that read take team files, data folders (each of their team files) and - for standard "
      "input, as many as given; commands that write take - for standard output. Results go to standard output, "
      "errors to standard error, each line beginning with dribble:.",
      "Files are written whole or not at all. dribble never replaces a team file with a document, nor another "
      "file with a team file, unless told so with --force."};
  // Top-level options and subcommands are read from the same CommandLine that dribble parses with,
  // so the pages follow its definitions.
  for (const CLI::Option* option : app.get_options()) program.options.push_back(OptionOf(*option));
  // An empty filter takes every subcommand.
  for (const CLI::App* command : app.get_subcommands({})) program.commands.push_back(CommandOf(*command));
  program.exitStatus = {"0: done, nothing odd, no difference, something found.",
                        "1: findings (check), differences (diff), nothing found (find) or a failure.",
                        "2: wrong usage: an unknown command or option, a missing argument, a bad option value, "
                        "a path that holds no team file."};
  program.examples = {"dribble list data/TEAM.0*",
                      "dribble export TEAM.008 \\\n    | jq '.teams[0].coachName = \"NEW COACH\"' \\\n"
                      "    | dribble import - -o TEAM.008.new",
                      "dribble find data sor --json | jq -r .playerName",
                      "dribble check --json data | jq -c 'select(.path | test(\"skills\"))'"};
  program.seeAlso = {"dribbledesk(1)", "jq(1)"};
  program.commandPages = true;
  // Exits with 1 when the manual or completion files could not be written.
  return WriteManualFiles(program, argv[1], argv[2]) ? 0 : 1;
}
