/*
 * Turns the program's arguments into an answer before any window opens. AnswerCommandLine looks
 * anywhere in the list for the help or version flag and answers with text to print and exit code
 * 0. AnswerLeftOverArguments is given what remains once the toolkit has taken its own options, and
 * reports the first of them as an unknown option or a refused file, with exit code 2. An answer
 * left at its defaults means the editor carries on.
 */
#include "core/shell/CommandLine.h"

#include <algorithm>

namespace drib {
namespace {

std::string HelpText(const std::string& version) {
  return "Dribbledesk " + version +
         " - an editor for the data of the football game Dribblehall (PC and Amiga)\n"
         "\n"
         "Usage: dribbledesk [--help | --version]\n"
         "\n"
         "Started without options it opens the editor window. Settings (config.ini),\n"
         "team logos (logos/) and player photos (players/) live in the program folder:\n"
         "the folder of the executable, or ~/.local/share/Dribbledesk/ for an installed\n"
         "editor.\n"
         "\n"
         "  --help     show this text and exit\n"
         "  --version  show the version and exit\n"
         "\n"
         "The editor takes no files on its command line: open the game's data folder\n"
         "with File > Open, or a team file with File > Load Team File.\n";
}

// True when some argument equals one of `names` exactly, so "--help=1" or "--HELP" match nothing.
bool Has(const std::vector<std::string>& arguments, std::initializer_list<const char*> names) {
  return std::any_of(arguments.begin(), arguments.end(), [names](const std::string& argument) {
    return std::find(names.begin(), names.end(), argument) != names.end();
  });
}

}  // namespace

CommandLineAnswer AnswerCommandLine(const std::vector<std::string>& arguments, const std::string& version) {
  // Help is tested before version, so "--version --help" prints the help text.
  if (Has(arguments, {"--help", "-h"})) return {true, 0, HelpText(version)};
  if (Has(arguments, {"--version"})) return {true, 0, "Dribbledesk " + version + "\n"};
  return {};
}

CommandLineAnswer AnswerLeftOverArguments(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return {};
  // Only the first leftover is reported, even when several remain.
  const std::string& first = arguments.front();
  // A dash counts as an option only with something after it: "-x" gives "unknown option '-x'",
  // while a lone "-" is taken for a file name.
  const std::string what =
      first.size() > 1 && first[0] == '-'
          ? "unknown option '" + first + "'"
          : "the editor takes no file on its command line ('" + first +
                "'): open it with File > Load Team File, or its folder with File > Open";
  return {true, 2, "dribbledesk: " + what + "\nTry 'dribbledesk --help' for what it takes.\n"};
}

}  // namespace drib
