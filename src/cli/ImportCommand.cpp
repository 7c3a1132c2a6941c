// dribble import: a team file from its exported document, or the changes of
// spreadsheet tables into a data folder; checked whole before anything is
// written.
#include <filesystem>

#include "cli/Commands.h"
#include "cli/Inputs.h"
#include "cli/Outputs.h"
#include "core/common/FileIO.h"
#include "core/common/Utf8Path.h"
#include "core/exchange/SheetImport.h"
#include "core/exchange/TeamFileJson.h"

namespace drib::cli {
namespace {

// Caps the problem lines printed; with 73 problems, 50 are shown and then one line says "and 23
// more problems".
constexpr std::size_t kProblemsShown = 50;

// Imports one JSON document as a team file: the output is checked against the input and --force
// before anything is read, the document is parsed and checked whole, and the file is written only
// when no problem was found.
int ImportJson(const ImportOptions& options, Console& console) {
  const std::string& input = options.inputs.front();
  if (auto refused = OutputRefused(options.output, InputFiles({input}), Written::kTeamFile, options.force, "imported"))
    return console.Error(OutputName(options.output), *refused), kExitUsage;
  Expected<Bytes> text = ReadInput(input);
  if (!text) return console.Error(text.error()), kExitFindings;
  const exchange::TeamFileImport imported = exchange::ImportTeamFileText(
      std::string_view(reinterpret_cast<const char*>(text.value().data()), text.value().size()));
  if (!imported.ok()) {
    for (std::size_t i = 0; i < imported.problems.size() && i < kProblemsShown; ++i) {
      const exchange::FieldProblem& problem = imported.problems[i];
      console.Error(input, problem.path.empty() ? problem.reason : problem.path + ": " + problem.reason);
    }
    if (imported.problems.size() > kProblemsShown)
      console.Error(input, "and " + std::to_string(imported.problems.size() - kProblemsShown) + " more problems");
    console.Error(OutputName(options.output), "not written");
    return kExitFindings;
  }
  return WriteOutput(options.output, imported.image, console) ? kExitOk : kExitFindings;
}

// Applies CSV tables to a data folder in stages: the folder must load completely, every table is
// read, the tables are checked against the unpacked team files, and only when no problem is found
// is each changed file written, or with --dry-run its changes only printed.
int ImportCsv(const ImportOptions& options, Console& console) {
  std::error_code ec;
  if (!std::filesystem::is_directory(PathFromUtf8(options.into), ec))
    return console.Usage(options.into + " is not a data folder; see dribble import --help"), kExitUsage;
  if (NamesStandardInputTwice(options.inputs))
    return console.Usage("- is named twice; standard input can be read only once"), kExitUsage;
  const TeamFiles loaded = LoadTeamFiles({options.into}, console, "Reading", false);
  if (loaded.nothing) return kExitUsage;
  // A folder with unreadable files is refused whole, so no partial set of targets is changed.
  if (!loaded.complete) return console.Error(options.into, "nothing written"), kExitFindings;

  std::vector<exchange::SheetInput> tables;
  for (const std::string& input : options.inputs) {
    Expected<Bytes> bytes = ReadInput(input);
    if (!bytes) return console.Error(bytes.error()), kExitFindings;
    // A table read from standard input is named "standard input" in problems.
    tables.push_back({IsStandardStream(input) ? "standard input" : input, std::move(bytes).value()});
  }
  std::vector<exchange::SheetTarget> targets;
  // Packed files are left out of targets, so target indexes differ from loaded ones: with files A,
  // packed B, C, targets 0 and 1 map to 0 and 2.
  std::vector<std::size_t> loadedOf;  // the loaded file of each target
  for (std::size_t i = 0; i < loaded.files.size(); ++i) {
    const folder::FolderFile& file = loaded.files[i];
    if (file.packed) continue;  // rows naming it are refused as naming no team file
    targets.push_back({file.fileName, file.country, file.teams});
    loadedOf.push_back(i);
  }
  const exchange::SheetImport imported = exchange::ImportSheets(
      tables, targets, options.codePage, [&](std::size_t index, std::size_t total, const std::string& name) {
        console.Progress("Checking", index, total, name);
      });
  console.EndProgress();
  if (!imported.ok()) {
    for (std::size_t i = 0; i < imported.problems.size() && i < kProblemsShown; ++i) {
      const exchange::SheetProblem& problem = imported.problems[i];
      // A problem is placed as table:line when it has a line number, else by the table name alone.
      console.Error(problem.line ? problem.table + ":" + std::to_string(problem.line) : problem.table,
                    problem.column.empty() ? problem.reason : problem.column + ": " + problem.reason);
    }
    if (imported.problems.size() > kProblemsShown)
      console.Error(options.into,
                    "and " + std::to_string(imported.problems.size() - kProblemsShown) + " more problems");
    console.Error(options.into, "nothing written");
    return kExitFindings;
  }
  if (options.dryRun) {
    for (const exchange::SheetChange& change : imported.changes)
      console.out() << change.fileName << ' ' << change.path << ": " << change.before << " -> " << change.after << '\n';
    // The exit code of a dry run depends only on the printed list reaching standard output.
    return console.OutputWritten() ? kExitOk : kExitFindings;
  }
  bool written = true;
  // changedFiles holds target indexes, so each goes through loadedOf to reach the loaded file and
  // its path.
  for (std::size_t n = 0; n < imported.changedFiles.size(); ++n) {
    const std::size_t target = imported.changedFiles[n];
    const folder::FolderFile& file = loaded.files[loadedOf[target]];
    console.Progress("Writing", n, imported.changedFiles.size(), file.fileName);
    const std::filesystem::path path = PathFromUtf8(loaded.paths[loadedOf[target]]);
    // Another program may have written the file since it was read.
    if (auto error =
            WriteFileAtomically(path, TeamFileImage(imported.files[target]), UnchangedSinceRead(path, file.image))) {
      // A failed write is reported and the loop goes on, so the other files are still written.
      console.Error(*error);
      written = false;
    }
  }
  console.EndProgress();
  // The summary uses the singular for one, as in "1 change in 3 team files."
  console.out() << imported.changes.size() << (imported.changes.size() == 1 ? " change" : " changes") << " in "
                << imported.changedFiles.size() << (imported.changedFiles.size() == 1 ? " team file" : " team files")
                << (written ? "." : "; not every file was written.") << '\n';
  return console.OutputWritten() && written ? kExitOk : kExitFindings;
}

}  // namespace

// Checks that the options fit the format before any file is touched: CSV needs --into and refuses
// -o; JSON needs -o, refuses --into and --dry-run, and takes one input.
int RunImport(const ImportOptions& options, Console& console) {
  const bool csv = options.format == "csv";
  if (csv && options.into.empty())
    return console.Usage("--into DATA is required with --format csv; see dribble import --help"), kExitUsage;
  if (csv && !options.output.empty())
    return console.Usage(
               "-o is for JSON; CSV tables change the data folder named by --into; see dribble import --help"),
           kExitUsage;
  if (!csv && (!options.into.empty() || options.dryRun))
    return console.Usage("--into and --dry-run are for --format csv; see dribble import --help"), kExitUsage;
  if (!csv && options.output.empty())
    return console.Usage("--output is required; see dribble import --help"), kExitUsage;
  if (!csv && options.inputs.size() > 1)
    return console.Usage("a JSON document is imported one at a time; see dribble import --help"), kExitUsage;
  return csv ? ImportCsv(options, console) : ImportJson(options, console);
}

}  // namespace drib::cli
