#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace drib::manual {

// A command-line program as its own option definitions describe it, for its
// manual pages and its shell completions.
struct OptionDoc {
  std::vector<std::string> names;    // "-o", "--output"
  std::string value;                 // the value's name ("OUT"); empty for a flag
  std::string help;
  std::vector<std::string> choices;  // the values it takes, when they are a list
  bool pathValue = false;            // its value is a file or folder name
};

struct ArgumentDoc {
  std::string name;
  std::string help;
  bool many = false;      // one or more
  bool isPath = true;     // completed as a file or folder name
};

struct CommandDoc {
  std::string name;
  std::string help;
  std::vector<OptionDoc> options;
  std::vector<ArgumentDoc> arguments;
};

struct ProgramDoc {
  std::string name;
  std::string version;
  std::string summary;                     // one line, for NAME
  std::vector<std::string> description;    // paragraphs
  std::vector<OptionDoc> options;          // of the program itself
  std::vector<CommandDoc> commands;
  std::vector<std::string> exitStatus;     // paragraphs
  std::vector<std::string> examples;       // command lines
  std::vector<std::string> seeAlso;        // "pp(1)"
  bool commandPages = false;               // a page of its own for each command
};

// The manual page of the program in section 1, roff as man reads it.
std::string ManPage(const ProgramDoc& program);
// The page of one of its commands ("dribble-list"), when it has commands.
std::string CommandManPage(const ProgramDoc& program, const CommandDoc& command);

std::string BashCompletion(const ProgramDoc& program);
std::string ZshCompletion(const ProgramDoc& program);
std::string FishCompletion(const ProgramDoc& program);

// Writes NAME.1 (and NAME-COMMAND.1 for each command) into `manFolder`, and
// NAME (bash), _NAME (zsh) and NAME.fish into `completionFolder`; false when
// a file cannot be written.
bool WriteManualFiles(const ProgramDoc& program, const std::filesystem::path& manFolder,
                      const std::filesystem::path& completionFolder);

}  // namespace drib::manual
