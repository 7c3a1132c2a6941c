/*
 * Turns a ProgramDoc into bash, zsh and fish completion scripts and writes them next to the manual
 * pages. Each generator walks the program's options, then each command with its options and
 * arguments, and streams shell text into a string. SingleQuoted and Escaped keep doc text literal
 * inside shell quotes and zsh specs. WriteManualFiles creates both folders, then writes the man
 * page, the per-command pages when asked for, and the three scripts, trying every file even after
 * one fails.
 */
#include <cctype>
#include <fstream>
#include <sstream>

#include "tools/manual/ProgramManual.h"

namespace drib::manual {
namespace {

// The separator goes only between words: {"a", "b"} joined with "|" gives "a|b", and an empty list
// gives "".
std::string Joined(const std::vector<std::string>& words, const std::string& separator = " ") {
  std::string out;
  for (const std::string& word : words) out += (out.empty() ? "" : separator) + word;
  return out;
}

// Inside single quotes of a shell: a quote ends, is given escaped, and begins again.
std::string SingleQuoted(const std::string& text) {
  std::string out = "'";
  // For example, It's becomes 'It'\''s'.
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Each character listed in special gets a backslash before it: Escaped("a:b", ":") gives a\:b.
std::string Escaped(const std::string& text, const std::string& special) {
  std::string out;
  for (char c : text) {
    if (special.find(c) != std::string::npos) out += '\\';
    out += c;
  }
  return out;
}

std::vector<std::string> CommandNames(const ProgramDoc& program) {
  std::vector<std::string> names;
  for (const CommandDoc& command : program.commands) names.push_back(command.name);
  return names;
}

std::vector<std::string> OptionNames(const std::vector<OptionDoc>& options) {
  std::vector<std::string> names;
  for (const OptionDoc& option : options) names.insert(names.end(), option.names.begin(), option.names.end());
  return names;
}

// A bash function name is an underscore plus the program name, with each non-alphanumeric byte
// replaced: my-tool gives _my_tool.
std::string FunctionName(const ProgramDoc& program) {
  std::string name = "_" + program.name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

}  // namespace

// File names are completed one a line (mapfile), never split at blanks nor
// expanded as patterns, and -o filenames quotes them as they are inserted.
std::string BashCompletion(const ProgramDoc& program) {
  const std::string function = FunctionName(program);
  std::ostringstream script;
  // The doubled backslash is first turned into a \1 byte so the middle substitution, which drops
  // every remaining backslash, leaves it alone. The loop then takes the first earlier word that is
  // a command name; with none found, commands and program options are offered.
  script << "# bash completion for " << program.name << ", made from its own option definitions\n"
         << function << "() {\n"
         << "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} command= i\n"
         << "  # The word as a file name: without an opening quote and the backslashes\n"
         << "  # that escape blanks (a doubled one stands for itself).\n"
         << "  local word=$cur\n"
         << "  [[ $word == [\\\"\\']* ]] && word=${word:1}\n"
         << "  word=${word//\\\\\\\\/$'\\1'}; word=${word//\\\\/}; word=${word//$'\\1'/\\\\}\n"
         << "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
         << "    case ${COMP_WORDS[i]} in\n"
         << "      " << Joined(CommandNames(program), "|") << ") command=${COMP_WORDS[i]}; break ;;\n"
         << "    esac\n"
         << "  done\n"
         << "  case $command in\n"
         << "    '')\n"
         << "      COMPREPLY=($(compgen -W " << SingleQuoted(Joined(CommandNames(program)) + " " +
                                                             Joined(OptionNames(program.options)))
         << " -- \"$cur\"))\n"
         << "      ;;\n";
  // If the previous word is one of this command's value-taking options, the value is completed
  // from its choices, from file names, or not at all, and the function returns. Otherwise a word
  // starting with - gets the command's options and any other word gets file names.
  for (const CommandDoc& command : program.commands) {
    script << "    " << command.name << ")\n      case $prev in\n";
    for (const OptionDoc& option : command.options) {
      if (option.value.empty()) continue;
      script << "        " << Joined(option.names, "|") << ")\n";
      if (!option.choices.empty())
        script << "          COMPREPLY=($(compgen -W " << SingleQuoted(Joined(option.choices)) << " -- \"$cur\"))\n";
      else if (option.pathValue)
        script << "          mapfile -t COMPREPLY < <(compgen -f -- \"$word\")\n";
      // A value option with neither choices nor pathValue leaves COMPREPLY empty, so nothing is
      // offered for its value.
      script << "          return ;;\n";
    }
    script << "      esac\n"
           << "      if [[ $cur == -* ]]; then\n"
           << "        COMPREPLY=($(compgen -W " << SingleQuoted(Joined(OptionNames(command.options)))
           << " -- \"$cur\"))\n"
           << "      else\n"
           << "        mapfile -t COMPREPLY < <(compgen -f -- \"$word\")\n"
           << "      fi\n"
           << "      ;;\n";
  }
  script << "  esac\n}\ncomplete -o filenames -F " << function << " " << program.name << "\n";
  return script.str();
}

std::string ZshCompletion(const ProgramDoc& program) {
  // Brackets, colons and backslashes would end or split an _arguments field, so they are escaped
  // in help texts and value names.
  const auto describe = [](const std::string& text) { return Escaped(text, "[]:\\"); };
  // An option as _arguments takes it: names, [description], :value:action.
  const auto optionWords = [&](const OptionDoc& option) {
    std::string action;
    // Value OUT with pathValue gives :OUT:_files. With choices the action is a (a b) list. Any
    // other value gets a single space, which offers no candidates.
    if (!option.value.empty())
      action = ":" + describe(option.value) + ":" +
               (option.choices.empty() ? (option.pathValue ? "_files" : " ") : "(" + Joined(option.choices) + ")");
    // With several names, '(-o --output)' makes each name exclude the others, and the brace form
    // {-o,--output} expands to one spec per name carrying the same help and action.
    if (option.names.size() == 1) return SingleQuoted(option.names[0] + "[" + describe(option.help) + "]" + action);
    return SingleQuoted("(" + Joined(option.names) + ")") + "{" + Joined(option.names, ",") + "}" +
           SingleQuoted("[" + describe(option.help) + "]" + action);
  };
  std::ostringstream script;
  script << "#compdef " << program.name << "\n"
         << "# zsh completion for " << program.name << ", made from its own option definitions\n"
         << "local -a commands\ncommands=(\n";
  for (const CommandDoc& command : program.commands)
    script << "  " << SingleQuoted(Escaped(command.name, ":") + ":" + Escaped(command.help, ":")) << "\n";
  // At the second word, program options or commands are offered. Past it, the command word is
  // shifted out of words and CURRENT is lowered, so _arguments sees the command as if it were the
  // program; curcontext then names PROGRAM-COMMAND.
  script << ")\n"
         << "if (( CURRENT == 2 )); then\n"
         << "  if [[ $PREFIX == -* ]]; then\n"
         << "    compadd -- " << Joined(OptionNames(program.options)) << "\n"
         << "  else\n"
         << "    _describe -t commands " << SingleQuoted(program.name + " command") << " commands\n"
         << "  fi\n"
         << "  return\n"
         << "fi\n"
         << "local command=$words[2]\n"
         << "shift words\n"
         << "(( CURRENT-- ))\n"
         << "curcontext=\"${curcontext%:*:*}:" << program.name << "-$command:\"\n"
         << "case $command in\n";
  for (const CommandDoc& command : program.commands) {
    script << "  " << command.name << ")\n    _arguments -s";
    for (const OptionDoc& option : command.options) script << " \\\n      " << optionWords(option);
    // Arguments IN then FILES (many) give '1:IN:_files' and '*:FILES:_files'.
    std::size_t position = 1;
    for (const ArgumentDoc& argument : command.arguments) {
      const std::string action = argument.isPath ? "_files" : " ";
      script << " \\\n      "
             << SingleQuoted((argument.many ? std::string("*") : std::to_string(position++)) + ":" +
                             describe(argument.name) + ":" + action);
      if (argument.many) break;  // what follows is taken by the list
    }
    script << "\n    ;;\n";
  }
  script << "esac\n";
  return script.str();
}

std::string FishCompletion(const ProgramDoc& program) {
  std::ostringstream script;
  const std::string complete = "complete -c " + program.name;
  // A --name becomes -l name, and any other name becomes -s with its first character dropped. A
  // value gives -r -F for paths, -x for free values, or -x -a with the choices.
  const auto option = [&](const std::string& condition, const OptionDoc& doc) {
    script << complete << " -n " << SingleQuoted(condition);
    for (const std::string& name : doc.names)
      script << (name.starts_with("--") ? " -l " + name.substr(2) : " -s " + name.substr(1));
    if (!doc.value.empty())
      script << (doc.choices.empty() ? (doc.pathValue ? " -r -F" : " -x") : " -x -a " + SingleQuoted(Joined(doc.choices)));
    script << " -d " << SingleQuoted(doc.help) << "\n";
  };
  script << "# fish completion for " << program.name << ", made from its own option definitions\n"
         << complete << " -n __fish_use_subcommand -f\n";
  for (const OptionDoc& doc : program.options) option("__fish_use_subcommand", doc);
  for (const CommandDoc& command : program.commands)
    script << complete << " -n __fish_use_subcommand -a " << command.name << " -d " << SingleQuoted(command.help)
           << "\n";
  for (const CommandDoc& command : program.commands)
    for (const OptionDoc& doc : command.options) option("__fish_seen_subcommand_from " + command.name, doc);
  return script.str();
}

bool WriteManualFiles(const ProgramDoc& program, const std::filesystem::path& manFolder,
                      const std::filesystem::path& completionFolder) {
  // Errors from create_directories are collected in ec but not checked; a missing folder surfaces
  // as a failed write instead.
  std::error_code ec;
  std::filesystem::create_directories(manFolder, ec);
  std::filesystem::create_directories(completionFolder, ec);
  const auto write = [](const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // The stream state after flush is the result, so a failed open and a failed write both give
    // false.
    return static_cast<bool>(out.flush());
  };
  bool written = write(manFolder / (program.name + ".1"), ManPage(program));
  if (program.commandPages)
    for (const CommandDoc& command : program.commands)
      written = write(manFolder / (program.name + "-" + command.name + ".1"), CommandManPage(program, command)) &&
                written;
  written = write(completionFolder / program.name, BashCompletion(program)) && written;
  written = write(completionFolder / ("_" + program.name), ZshCompletion(program)) && written;
  written = write(completionFolder / (program.name + ".fish"), FishCompletion(program)) && written;
  return written;
}

}  // namespace drib::manual
