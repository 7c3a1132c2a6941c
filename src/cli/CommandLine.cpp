/*
 * Builds the dribble command line on CLI11 and runs the command it names. The constructor makes
 * one subcommand per command and binds each option to a field of that command's options struct
 * (list_, export_, import_, find_, check_, diff_), so parsing fills those structs and Run hands
 * the filled struct to the matching Run function. Run works in a fixed order: it reports unknown
 * options, then a misspelt command, with its own messages before CLI11 sees the words. Then it
 * reorders find's words so options come first, parses, and dispatches.
 */
#include "cli/CommandLine.h"

#include <algorithm>

#include "core/text/CodePage.h"
#include "core/text/NearestWord.h"

namespace drib::cli {
namespace {

// Shared help text for the PATH argument of list, export, find and check.
constexpr const char* kPaths = "Team files, data folders, or - for standard input";

// "{1250,1251,...}", as the help shows the values an option takes.
std::string OfferedCodePages() {
  // For pages 1250 and 1251 the loop builds "{1250" and then "{1250,1251", and the return adds the
  // closing brace.
  std::string list;
  for (int page : kOfferedCodePages) list += (list.empty() ? "{" : ",") + std::to_string(page);
  return list + "}";
}

// --codepage takes a number or a name such as "1253", "cp1253" or
// "WINDOWS-1253", of the code pages the editor offers.
void AddCodePage(CLI::App& command, int& codePage) {
  // Set before parsing because the function below runs only when --codepage is given, so a command
  // without it keeps the default.
  codePage = kDefaultCodePageNumber;
  // The check below refuses any name ParseCodePage cannot read, so the callback's dereference is
  // only reached with a known name.
  command
      .add_option_function<std::string>(
          "--codepage", [&codePage](const std::string& name) { codePage = *ParseCodePage(name); },
          "Code page of the texts in the team files (default 1252)")
      ->type_name("PAGE")
      ->check(CLI::Validator(
          [](std::string& name) { return ParseCodePage(name) ? std::string() : "unknown code page " + name; },
          OfferedCodePages()));
}

void AddAnyName(CLI::App& command, bool& anyName) {
  command.add_flag("--any-name", anyName,
                   "Read a file named on the command line whatever its name; else only team files (TEAM.nnn) are read");
}

void AddJson(CLI::App& command, bool& json) {
  command.add_flag("--json", json, "One JSON object per line, with the field names of the exported documents");
}

// The options among the words after the command's name that the command
// does not know; the values of the options it knows are skipped.
std::vector<std::string> UnknownOptions(const CLI::App& command, const std::vector<std::string>& words) {
  // Only the option names are collected; each is reported under its cut name, as the message
  // builders take the first one.
  std::vector<std::string> unknown;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Everything after "--" is positional, so nothing there can be an unknown option.
    if (word == "--") break;
    // Plain words and a lone "-" (standard input) are positionals or values, not options.
    if (word.size() < 2 || word[0] != '-') continue;
    const bool longName = word.starts_with("--");
    // A long name ends at '=' ("--format=csv" gives "--format"), and a short name is its first two
    // characters ("-oout.json" gives "-o").
    const std::string name = longName ? word.substr(0, word.find('=')) : word.substr(0, 2);
    const CLI::Option* option = command.get_option_no_throw(name);
    if (!option) {
      unknown.push_back(name);
      continue;
    }
    const bool valueAttached = longName ? word.find('=') != std::string::npos : word.size() > 2;
    // A value given as the next word is stepped over, so "--output -x" does not report "-x" as
    // unknown; flags expect no value and skip nothing.
    if (!valueAttached && option->get_expected_min() > 0) i += static_cast<std::size_t>(option->get_expected_min());
  }
  return unknown;
}

}  // namespace

CommandLine::CommandLine()
    : app_(std::make_unique<CLI::App>(
          "Reads, exports, imports, searches, checks and compares the team files of the game's data folder.",
          "dribble")) {
  CLI::App& app = *app_;
  // Exactly one subcommand must be named; Run relies on this when it falls through to diff.
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string("dribble ") + DRIB_VERSION, "Print the version and exit");

  listCommand_ = app.add_subcommand("list", "The teams of team files, or the team files of data folders");
  listCommand_->add_option("PATH", list_.paths, kPaths)->required();
  AddJson(*listCommand_, list_.json);
  AddAnyName(*listCommand_, list_.anyName);
  AddCodePage(*listCommand_, list_.codePage);

  exportCommand_ = app.add_subcommand(
      "export", "Team files or data folders as JSON (importable again, byte for byte) or as CSV (a player a row)");
  exportCommand_->add_option("PATH", export_.paths, kPaths)->required();
  // capture_default_str lets the help show the field's starting value as the default.
  exportCommand_->add_option("--format", export_.format, "json or csv")
      ->type_name("FORMAT")
      ->capture_default_str()
      ->check(CLI::IsMember({"json", "csv"}));
  exportCommand_->add_option("--table", export_.table, "Of CSV: players (a row per player) or teams (a row per team)")
      ->type_name("TABLE")
      ->capture_default_str()
      ->check(CLI::IsMember({"players", "teams"}));
  exportCommand_->add_option("-o,--output", export_.output,
                             "The file to write, - for standard output (the default); for JSON of a folder or of "
                             "several files, a folder")
      ->type_name("OUT");
  exportCommand_->add_flag("--force", export_.force, "Replace a team file named by -o with the export");
  AddAnyName(*exportCommand_, export_.anyName);
  AddCodePage(*exportCommand_, export_.codePage);

  importCommand_ = app.add_subcommand(
      "import",
      "A team file from an exported JSON file, or the changes of CSV tables into a data folder; nothing is written "
      "unless every field is right");
  importCommand_->add_option("IN", import_.inputs,
                             "The JSON file, - for standard input; or CSV tables (players and teams tables)")
      ->required();
  importCommand_->add_option("--format", import_.format, "json or csv")
      ->type_name("FORMAT")
      ->capture_default_str()
      ->check(CLI::IsMember({"json", "csv"}));
  importCommand_->add_option("-o,--output", import_.output, "Of JSON: the team file to write, - for standard output")
      ->type_name("OUT");
  importCommand_->add_option("--into", import_.into, "Of CSV: the data folder whose team files the tables change")
      ->type_name("DATA");
  importCommand_->add_flag("--dry-run", import_.dryRun, "Of CSV: print the changes and write nothing");
  importCommand_->add_flag("--force", import_.force, "Replace a file that is not a team file (TEAM.nnn)");
  AddCodePage(*importCommand_, import_.codePage);

  findCommand_ = app.add_subcommand(
      "find", "Players and teams whose names hold TEXT (any case, any accents), across team files and data folders");
  // Works with OptionsFirst, which moves find's options ahead of its PATH... TEXT arguments.
  findCommand_->positionals_at_end();
  findCommand_->add_option("PATH", find_.paths, kPaths)->required();
  // PATH collects many words and TEXT takes one, so an empty TEXT must still be given as a word.
  findCommand_->add_option("TEXT", find_.text, "Part of a name; empty for every name")->required();
  findCommand_->add_option("--nat", find_.nationality, "Only players of this nationality code, such as ENG")
      ->type_name("CODE");
  findCommand_->add_option("--pos", find_.position, "Only players of this position: G, RB, LB, D, RW, LW, M or A")
      ->type_name("LABEL");
  AddJson(*findCommand_, find_.json);
  AddAnyName(*findCommand_, find_.anyName);
  AddCodePage(*findCommand_, find_.codePage);

  checkCommand_ = app.add_subcommand("check", "What is odd in team files and data folders");
  checkCommand_->add_option("PATH", check_.paths, kPaths)->required();
  AddJson(*checkCommand_, check_.json);
  AddAnyName(*checkCommand_, check_.anyName);
  AddCodePage(*checkCommand_, check_.codePage);

  diffCommand_ = app.add_subcommand("diff", "Two team files or two data folders, field by field");
  diffCommand_->add_option("A", diff_.before, "A team file, a data folder, or - for standard input")->required();
  diffCommand_->add_option("B", diff_.after, "Another of the same kind")->required();
  AddJson(*diffCommand_, diff_.json);
  AddCodePage(*diffCommand_, diff_.codePage);
}

// Where the command's name stands in the arguments; none when no command is named.
std::optional<std::size_t> CommandLine::CommandAt(const std::vector<std::string>& args) const {
  // A word names a command if check_name accepts it for any subcommand.
  const auto named = [this](const std::string& word) {
    const std::vector<CLI::App*> commands = app_->get_subcommands({});
    return std::any_of(commands.begin(), commands.end(), [&](const CLI::App* c) { return c->check_name(word); });
  };
  for (std::size_t i = 0; i < args.size(); ++i)
    if (named(args[i])) return i;
  return std::nullopt;
}

// An unknown option, named before anything else is said about the command
// line (a missing argument may only be the option's doing).
std::optional<std::string> CommandLine::UnknownOption(const std::vector<std::string>& args) const {
  const std::optional<std::size_t> at = CommandAt(args);
  // Words before the command are checked against the program's own options, words after it against
  // the command's.
  const auto end = at ? args.begin() + static_cast<std::ptrdiff_t>(*at) : args.end();
  if (const auto unknown = UnknownOptions(*app_, {args.begin(), end}); !unknown.empty())
    return "unknown option " + unknown.front() + "; see dribble --help";
  if (!at) return std::nullopt;
  const std::string& command = args[*at];
  // The subcommand is looked up by the word that matched it in CommandAt.
  if (const auto unknown = UnknownOptions(*app_->get_subcommand(command), {end + 1, args.end()}); !unknown.empty())
    return "unknown option " + unknown.front() + " of " + command + "; see dribble " + command + " --help";
  return std::nullopt;
}

// A word where the command should be that names none: the nearest command
// is suggested, as a typing slip is the likely cause.
std::optional<std::string> CommandLine::UnknownCommand(const std::vector<std::string>& args) const {
  // With a command named there is nothing to suggest, and a missing command with only options is
  // left to the parser's message.
  if (CommandAt(args)) return std::nullopt;
  // The first word not starting with '-' is taken as the command the user meant.
  const auto word = std::find_if(args.begin(), args.end(), [](const std::string& w) { return !w.starts_with('-'); });
  if (word == args.end()) return std::nullopt;
  std::vector<std::string> names;
  for (const CLI::App* command : app_->get_subcommands({})) names.push_back(command->get_name());
  const std::optional<std::string> nearest = NearestWord(*word, names);
  return "unknown command '" + *word + "'" +
         (nearest ? "; did you mean '" + *nearest + "'? See" : std::string("; see")) + " dribble --help";
}

// find takes PATH... TEXT, which the parser reads right only when every
// option comes before the positional arguments: the words after "find" are
// put in that order, each option with its values.
std::vector<std::string> CommandLine::OptionsFirst(const std::vector<std::string>& args) const {
  const std::optional<std::size_t> at = CommandAt(args);
  // Every command but find keeps its words as given.
  if (!at || args[*at] != "find") return args;
  // The words up to and including "find" stay in place.
  std::vector<std::string> ordered(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(*at) + 1);
  std::vector<std::string> positionals;
  for (std::size_t i = *at + 1; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word == "--") {
      // After "--" every remaining word is positional, even one starting with '-'.
      positionals.insert(positionals.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      break;
    }
    const bool longName = word.starts_with("--");
    // Only find's own options are recognised here, and a lone "-" counts as a positional.
    const CLI::Option* option =
        word.size() > 1 && word[0] == '-'
            ? findCommand_->get_option_no_throw(longName ? word.substr(0, word.find('=')) : word.substr(0, 2))
            : nullptr;
    if (!option) {
      positionals.push_back(word);
      continue;
    }
    ordered.push_back(word);
    const bool valueAttached = longName ? word.find('=') != std::string::npos : word.size() > 2;
    // An option's value moves with it; "find DATA --nat ENG smith" becomes "find --nat ENG -- DATA
    // smith".
    if (!valueAttached && option->get_expected_min() > 0 && i + 1 < args.size()) ordered.push_back(args[++i]);
  }
  // The inserted "--" makes the parser read the rest as positionals, so a TEXT or PATH starting
  // with '-' is not taken as an option.
  ordered.push_back("--");
  ordered.insert(ordered.end(), positionals.begin(), positionals.end());
  return ordered;
}

int CommandLine::Run(int argc, char** argv, Console& console) {
  // The program name is dropped; std::min keeps the start inside argv when argc is 0.
  const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
  if (const auto unknown = UnknownOption(args)) {
    console.Usage(*unknown);
    return kExitUsage;
  }
  if (const auto unknown = UnknownCommand(args)) {
    console.Usage(*unknown);
    return kExitUsage;
  }
  std::vector<std::string> ordered = OptionsFirst(args);
  std::vector<char*> orderedArgv = {argv[0]};
  // These pointers point into the strings of `ordered`, which must stay unchanged until parse has
  // returned.
  for (std::string& word : ordered) orderedArgv.push_back(word.data());
  try {
    app_->parse(static_cast<int>(orderedArgv.size()), orderedArgv.data());
  } catch (const CLI::CallForHelp& help) {
    // exit prints the help or the version and gives the exit code for it.
    return app_->exit(help);
  } catch (const CLI::CallForVersion& version) {
    return app_->exit(version);
  } catch (const CLI::ParseError& error) {
    const CLI::App* command = nullptr;
    // The last subcommand the parser reached is named in the hint, so the user is pointed to that
    // command's help.
    for (CLI::App* candidate : app_->get_subcommands())
      if (candidate->parsed()) command = candidate;
    console.Usage(std::string(error.what()) + "; see dribble " + (command ? command->get_name() + " " : "") + "--help");
    return kExitUsage;
  }
  // Exactly one subcommand has been parsed here, so when none of the first five matched, diff is
  // the one left.
  if (*listCommand_) return RunList(list_, console);
  if (*exportCommand_) return RunExport(export_, console);
  if (*importCommand_) return RunImport(import_, console);
  if (*findCommand_) return RunFind(find_, console);
  if (*checkCommand_) return RunCheck(check_, console);
  return RunDiff(diff_, console);
}

}  // namespace drib::cli
