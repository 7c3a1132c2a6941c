#pragma once

#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/Commands.h"

namespace drib::cli {

// The program's commands and options, defined once: the program parses its
// arguments with them, and the build makes the manual pages and the shell
// completions from the same definitions.
class CommandLine {
 public:
  CommandLine();

  CLI::App& app() { return *app_; }

  // Parses the arguments and runs the command; returns the exit code. Help
  // and the version go to standard output; wrong usage is reported on
  // standard error, naming the unknown option or the missing argument.
  int Run(int argc, char** argv, Console& console);

 private:
  std::optional<std::size_t> CommandAt(const std::vector<std::string>& args) const;
  std::optional<std::string> UnknownOption(const std::vector<std::string>& args) const;
  std::optional<std::string> UnknownCommand(const std::vector<std::string>& args) const;
  std::vector<std::string> OptionsFirst(const std::vector<std::string>& args) const;

  std::unique_ptr<CLI::App> app_;
  ListOptions list_;
  ExportOptions export_;
  ImportOptions import_;
  FindOptions find_;
  CheckOptions check_;
  DiffOptions diff_;
  CLI::App* listCommand_ = nullptr;
  CLI::App* exportCommand_ = nullptr;
  CLI::App* importCommand_ = nullptr;
  CLI::App* findCommand_ = nullptr;
  CLI::App* checkCommand_ = nullptr;
  CLI::App* diffCommand_ = nullptr;
};

}  // namespace drib::cli
