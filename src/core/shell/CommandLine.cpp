#include "shell/CommandLine.h"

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
         "  --version  show the version and exit\n";
}

bool Has(const std::vector<std::string>& arguments, std::initializer_list<const char*> names) {
  return std::any_of(arguments.begin(), arguments.end(), [names](const std::string& argument) {
    return std::find(names.begin(), names.end(), argument) != names.end();
  });
}

}  // namespace

CommandLineAnswer AnswerCommandLine(const std::vector<std::string>& arguments, const std::string& version) {
  if (Has(arguments, {"--help", "-h"})) return {true, 0, HelpText(version)};
  if (Has(arguments, {"--version"})) return {true, 0, "Dribbledesk " + version + "\n"};
  return {};
}

}  // namespace drib
