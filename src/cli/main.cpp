// dribble: the editor's data rules at the command line, for whole data folders.
#include <CLI/CLI.hpp>

#include "Commands.h"
#include "text/CodePage.h"

namespace {

using namespace drib::cli;

// --codepage takes a number or a name such as "1253", "cp1253" or
// "WINDOWS-1253", of the code pages the editor offers.
void AddCodePage(CLI::App& command, int& codePage) {
  codePage = drib::kDefaultCodePageNumber;
  command
      .add_option_function<std::string>(
          "--codepage",
          [&codePage](const std::string& name) { codePage = *drib::ParseCodePage(name); },
          "Code page of the texts in the team files (default 1252)")
      ->check([](const std::string& name) {
        return drib::ParseCodePage(name) ? std::string() : "unknown code page " + name;
      });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Reads, exports, imports, searches, checks and compares the team files of the game's data folder.",
               "dribble"};
  app.require_subcommand(1);
  Console console;

  ListOptions list;
  CLI::App* listCommand = app.add_subcommand("list", "The teams of a team file, or the team files of a data folder");
  listCommand->add_option("PATH", list.path, "A team file or a data folder")->required();
  AddCodePage(*listCommand, list.codePage);

  ExportOptions exportOptions;
  CLI::App* exportCommand = app.add_subcommand(
      "export", "A team file or a data folder as JSON (importable again, byte for byte) or as CSV (a player a row)");
  exportCommand->add_option("PATH", exportOptions.path, "A team file or a data folder")->required();
  exportCommand->add_option("--format", exportOptions.format, "json or csv")
      ->capture_default_str()
      ->check(CLI::IsMember({"json", "csv"}));
  exportCommand->add_option("-o,--output", exportOptions.output,
                            "The file to write (default: standard output); for JSON of a folder, a folder");
  AddCodePage(*exportCommand, exportOptions.codePage);

  ImportOptions importOptions;
  CLI::App* importCommand = app.add_subcommand(
      "import", "A team file from an exported JSON file; nothing is written unless the whole file is right");
  importCommand->add_option("IN", importOptions.input, "The JSON file")->required();
  importCommand->add_option("-o,--output", importOptions.output, "The team file to write")->required();

  FindOptions find;
  CLI::App* findCommand =
      app.add_subcommand("find", "Players and teams whose names hold TEXT (any case), across a data folder");
  findCommand->add_option("FOLDER", find.folder, "A data folder")->required();
  findCommand->add_option("TEXT", find.text, "Part of a name; empty for every name")->required();
  findCommand->add_option("--nat", find.nationality, "Only players of this nationality code, such as ENG");
  findCommand->add_option("--pos", find.position, "Only players of this position: G, RB, LB, D, RW, LW, M or A");
  AddCodePage(*findCommand, find.codePage);

  CheckOptions check;
  CLI::App* checkCommand = app.add_subcommand("check", "What is odd in a data folder (or a team file)");
  checkCommand->add_option("FOLDER", check.path, "A data folder or a team file")->required();
  AddCodePage(*checkCommand, check.codePage);

  DiffOptions diff;
  CLI::App* diffCommand = app.add_subcommand("diff", "Two team files or two data folders, field by field");
  diffCommand->add_option("A", diff.before, "A team file or a data folder")->required();
  diffCommand->add_option("B", diff.after, "Another of the same kind")->required();
  AddCodePage(*diffCommand, diff.codePage);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    app.exit(error);
    return kExitUsage;
  }
  if (*listCommand) return RunList(list, console);
  if (*exportCommand) return RunExport(exportOptions, console);
  if (*importCommand) return RunImport(importOptions, console);
  if (*findCommand) return RunFind(find, console);
  if (*checkCommand) return RunCheck(check, console);
  return RunDiff(diff, console);
}
