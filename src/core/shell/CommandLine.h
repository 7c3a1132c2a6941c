#pragma once

#include <string>
#include <vector>

namespace drib {

// What the editor does with its command line before it opens a window.
struct CommandLineAnswer {
  bool exitNow = false;  // print `output` and end with `exitCode`
  int exitCode = 0;
  std::string output;
};

// --version and --help print and end; anything else is left to the window
// toolkit (the editor itself takes no arguments).
CommandLineAnswer AnswerCommandLine(const std::vector<std::string>& arguments, const std::string& version);

// What is left once the window toolkit has taken its own options: nothing, or
// an error to print on stderr, ending with exit code 2. The editor takes no
// options beyond --help and --version, and no files.
CommandLineAnswer AnswerLeftOverArguments(const std::vector<std::string>& arguments);

}  // namespace drib
