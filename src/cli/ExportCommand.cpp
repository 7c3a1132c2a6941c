// dribble export: team files or whole data folders as JSON documents (one
// per team file, importable again) or as one CSV table of players or of
// teams, importable again with import --format csv.
#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>

#include "cli/Commands.h"
#include "cli/Inputs.h"
#include "cli/Outputs.h"
#include "core/common/Utf8Path.h"
#include "core/exchange/SheetExport.h"
#include "core/exchange/TeamFileJson.h"
#include "core/folder/TeamFolder.h"

namespace drib::cli {
namespace {

Bytes JsonBytes(const folder::FolderFile& file, int codePage) {
  const std::string text = exchange::ExportTeamFile(file.image, codePage).dump(2) + "\n";
  return Bytes(text.begin(), text.end());
}

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Several files go to a folder, one TEAM.nnn.json each; two files of the
// same name (from two folders) would write one document over the other.
int ExportJsonFolder(const ExportOptions& options, const TeamFiles& loaded, const InputFiles& inputs,
                     Console& console) {
  std::set<std::string> names;
  for (const folder::FolderFile& file : loaded.files)
    if (!file.packed && !names.insert(UpperCase(file.fileName)).second)
      return console.Error(file.fileName, "is named by two of the paths; export them to two folders"), kExitUsage;
  const auto targetOf = [&](const folder::FolderFile& file) {
    return Utf8OfPath(PathFromUtf8(options.output) / (file.fileName + ".json"));
  };
  // Every target is checked before the first is written: a refused one
  // (an input, also through a link, or a team file without --force) is wrong
  // usage, and nothing is written.
  bool refused = false;
  for (const folder::FolderFile& file : loaded.files) {
    if (file.packed) continue;
    if (auto why = OutputRefused(targetOf(file), inputs, Written::kDocument, options.force, "exported")) {
      console.Error(targetOf(file), *why);
      refused = true;
    }
  }
  if (refused) return kExitUsage;
  std::error_code ec;
  std::filesystem::create_directories(PathFromUtf8(options.output), ec);
  if (ec || !std::filesystem::is_directory(PathFromUtf8(options.output), ec))
    return console.Error(options.output, "cannot be made a folder for the exported files"), kExitFindings;
  bool complete = loaded.complete;
  for (std::size_t i = 0; i < loaded.files.size(); ++i) {
    const folder::FolderFile& file = loaded.files[i];
    console.Progress("Exporting", i, loaded.files.size(), file.fileName);
    if (file.packed) {
      ReportPacked(file, console, loaded.paths[i]);
      complete = false;
      continue;
    }
    complete = WriteOutput(targetOf(file), JsonBytes(file, options.codePage), console) && complete;
  }
  console.EndProgress();
  return complete ? kExitOk : kExitFindings;
}

int ExportCsv(const ExportOptions& options, const TeamFiles& loaded, const std::string& output, Console& console) {
  std::ostringstream table;
  const auto kind = options.table == "teams" ? exchange::SheetKind::Teams : exchange::SheetKind::Players;
  exchange::WriteSheetHeader(table, kind);
  bool complete = loaded.complete;
  for (std::size_t i = 0; i < loaded.files.size(); ++i) {
    const folder::FolderFile& file = loaded.files[i];
    if (file.packed) {
      ReportPacked(file, console, loaded.paths[i]);
      complete = false;
      continue;
    }
    exchange::WriteSheetRows(table, kind, file.fileName, file.country, file.teams, options.codePage);
  }
  if (!loaded.anyFolder && !complete) return kExitFindings;
  const std::string text = table.str();
  return WriteOutput(output, Bytes(text.begin(), text.end()), console) && complete ? kExitOk : kExitFindings;
}

}  // namespace

int RunExport(const ExportOptions& options, Console& console) {
  const std::string output = options.output.empty() ? "-" : options.output;
  const bool toFolder = options.format == "json" && (options.paths.size() > 1 || [&] {
                          std::error_code ec;
                          return std::filesystem::is_directory(PathFromUtf8(options.paths[0]), ec);
                        }());
  if (toFolder && IsStandardStream(output))
    return console.Error(options.paths[0], "several team files export to a folder of JSON files: name it with -o"),
           kExitUsage;
  const TeamFiles loaded = LoadTeamFiles(options.paths, console, "Reading", options.anyName);
  if (loaded.nothing) return kExitUsage;
  const InputFiles inputs(loaded.paths);
  if (!toFolder) {
    if (auto refused = OutputRefused(output, inputs, Written::kDocument, options.force, "exported"))
      return console.Error(OutputName(output), *refused), kExitUsage;
  }
  if (!loaded.anyFolder && !loaded.complete) return kExitFindings;
  if (loaded.files.empty()) return kExitFindings;  // every file named was skipped
  const int written = [&] {
    if (options.format == "csv") return ExportCsv(options, loaded, output, console);
    if (toFolder) return ExportJsonFolder(options, loaded, inputs, console);
    const folder::FolderFile& file = loaded.files[0];
    if (file.packed) return ReportPacked(file, console, loaded.paths[0]), kExitFindings;
    return WriteOutput(output, JsonBytes(file, options.codePage), console) ? kExitOk : kExitFindings;
  }();
  // What was skipped by its name is left out of the export, and still a failure.
  return written == kExitOk && loaded.skipped ? kExitFindings : written;
}

}  // namespace drib::cli
