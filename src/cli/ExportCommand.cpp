// dribble export: a team file or a whole data folder as JSON documents (one
// per team file, importable again) or as one CSV table of players.
#include <filesystem>
#include <sstream>

#include "Commands.h"
#include "Describe.h"
#include "Inputs.h"
#include "common/FileIO.h"
#include "exchange/PlayerCsv.h"
#include "exchange/TeamFileJson.h"

namespace drib::cli {
namespace {

std::string JsonText(const folder::FolderFile& file, int codePage) {
  return exchange::ExportTeamFile(file.image, codePage).dump(2) + "\n";
}

// To the file named, replaced whole, or to standard output.
bool Deliver(const std::string& text, const std::string& output, Console& console) {
  if (output.empty()) {
    console.out() << text << std::flush;
    return true;
  }
  if (auto error = WriteFileAtomically(output, Bytes(text.begin(), text.end()))) {
    console.Error(*error);
    return false;
  }
  return true;
}

std::string PathOf(const std::string& folder, const folder::FolderFile& file) {
  return (std::filesystem::path(folder) / file.fileName).string();
}

int ExportJsonFolder(const ExportOptions& options, const TeamFiles& loaded, Console& console) {
  std::error_code ec;
  std::filesystem::create_directories(options.output, ec);
  if (ec || !std::filesystem::is_directory(options.output, ec))
    return console.Error(options.output, "cannot be made a folder for the exported files"), kExitFindings;
  bool complete = loaded.complete;
  for (std::size_t i = 0; i < loaded.files.size(); ++i) {
    const folder::FolderFile& file = loaded.files[i];
    console.Progress("Exporting", i, loaded.files.size(), file.fileName);
    if (file.packed) {
      ReportPacked(file, console, PathOf(options.path, file));
      complete = false;
      continue;
    }
    const std::string target = (std::filesystem::path(options.output) / (file.fileName + ".json")).string();
    complete = Deliver(JsonText(file, options.codePage), target, console) && complete;
  }
  console.EndProgress();
  return complete ? kExitOk : kExitFindings;
}

int ExportCsv(const ExportOptions& options, const TeamFiles& loaded, Console& console) {
  std::ostringstream table;
  exchange::WritePlayerCsvHeader(table);
  bool complete = loaded.complete;
  for (const folder::FolderFile& file : loaded.files) {
    if (file.packed) {
      ReportPacked(file, console, loaded.isFolder ? PathOf(options.path, file) : options.path);
      complete = false;
      continue;
    }
    exchange::WritePlayerCsvRows(table, file.fileName, file.country, file.teams, options.codePage);
  }
  if (!loaded.isFolder && !complete) return kExitFindings;
  return Deliver(table.str(), options.output, console) && complete ? kExitOk : kExitFindings;
}

}  // namespace

int RunExport(const ExportOptions& options, Console& console) {
  std::error_code ec;
  if (!options.output.empty() && std::filesystem::equivalent(options.output, options.path, ec))
    return console.Error(options.output, "is what is being exported; name another file with -o"), kExitUsage;
  const TeamFiles loaded = LoadTeamFiles(options.path, console, "Reading");
  if (!loaded.isFolder && !loaded.complete) return kExitFindings;
  if (options.format == "csv") return ExportCsv(options, loaded, console);
  if (loaded.isFolder) {
    if (options.output.empty())
      return console.Error(options.path, "a folder exports to a folder of JSON files: name it with -o"), kExitUsage;
    return ExportJsonFolder(options, loaded, console);
  }
  const folder::FolderFile& file = loaded.files[0];
  if (file.packed) return ReportPacked(file, console, options.path), kExitFindings;
  return Deliver(JsonText(file, options.codePage), options.output, console) ? kExitOk : kExitFindings;
}

}  // namespace drib::cli
