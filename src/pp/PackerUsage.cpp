/*
 * Builds the usage text from the command and option tables, then appends the pattern help.
 */
#include "pp/PackerUsage.h"

#include <algorithm>

namespace drib::pp {

std::string PackerUsage() {
  std::string usage;
  for (const PackerCommandLine& command : kPackerCommands) {
    std::string line = std::string(usage.empty() ? "Usage: " : "       ") + "pp " + command.name + " " +
                       command.argument + "...";
    // Help starts at column 33, or three spaces past a longer prefix: "Usage: pp u
    // PATTERN|FILE..." is 27 characters, so it is padded to 33.
    line.resize(std::max<std::size_t>(line.size() + 3, 33), ' ');
    usage += line + command.help + "\n";
  }
  for (const PackerOption& option : kPackerOptions) {
    std::string line = std::string("       pp ") + option.longName;
    line.resize(std::max<std::size_t>(line.size() + 3, 33), ' ');
    usage += line + option.help + "\n";
  }
  return usage + kPatternHelp;
}

}  // namespace drib::pp
