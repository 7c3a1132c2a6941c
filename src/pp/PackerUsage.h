#pragma once

#include <array>
#include <string>

namespace drib::pp {

// The tool's commands and options, defined once: its usage text, its manual
// page and its shell completions are all made from them.
struct PackerCommandLine {
  const char* name;
  const char* argument;
  const char* help;
};
inline constexpr std::array<PackerCommandLine, 2> kPackerCommands = {{
    {"u", "PATTERN|FILE", "unpack the RNC-packed files among them"},
    {"p", "PATTERN|FILE", "pack them again in RNC method 1"},
}};
struct PackerOption {
  const char* shortName;  // empty when there is none
  const char* longName;
  const char* help;
};
inline constexpr std::array<PackerOption, 2> kPackerOptions = {{
    {"-h", "--help", "print this help and exit"},
    {"", "--version", "print the version and exit"},
}};
inline constexpr const char* kPatternHelp =
    "A PATTERN picks files of the working folder, or of the folder it starts with:\n"
    "* stands for any characters, ? for any one, and *.* takes every file.\n"
    "With p, a PATTERN packs only the files pp has unpacked there; a FILE named is\n"
    "packed whatever pp did with it.\n";

// "Usage: pp u PATTERN|FILE...   unpack ...", the options and the patterns.
std::string PackerUsage();

}  // namespace drib::pp
