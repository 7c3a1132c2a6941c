// dribble list: the teams of a team file, or the team files of a data folder.
#include <iomanip>
#include <utility>

#include "cli/Commands.h"
#include "cli/Inputs.h"
#include "cli/JsonLines.h"
#include "core/exchange/TeamFileJson.h"
#include "core/teamdata/ReferenceTables.h"
#include "core/text/CodePage.h"

namespace drib::cli {
namespace {

// Summarises one file found in a folder, without listing its teams. A packed file gets no team
// count, in the JSON line or in the text line.
void ListFolderFile(const folder::FolderFile& file, const std::string& path, bool json, Console& console) {
  if (json) {
    exchange::Json line = FileJson(file, path);
    line["packed"] = file.packed;
    if (!file.packed) line["teamCount"] = file.teams.teamCount();
    return WriteJsonLine(console, line);
  }
  // The file name is padded to 10 characters and the country to 16, left-aligned, so the counts
  // line up in a column.
  console.out() << std::left << std::setw(10) << file.fileName << std::setw(16)
                << (file.country.empty() ? "-" : file.country);
  if (file.packed)
    console.out() << "packed\n";
  else
    console.out() << file.teams.teamCount() << (file.teams.teamCount() == 1 ? " team\n" : " teams\n");
}

// Lists the teams of an unpacked file named directly, one line per team.
void ListTeams(const folder::FolderFile& file, const std::string& path, const ListOptions& options,
               Console& console) {
  if (options.json) {
    // The whole file is exported once, and each team's fields are then copied from that document,
    // so the values and field names match what export writes.
    const exchange::Json document = exchange::ExportTeamFile(file.image, options.codePage);
    for (std::size_t t = 0; t < file.teams.teamCount(); ++t) {
      const exchange::Json& team = document["teams"][t];
      exchange::Json line = FileJson(file, path);
      line["path"] = TeamPath(t);
      for (const char* field : {"teamIndex", "generalNumber", "division", "teamName"}) line[field] = team[field];
      WriteJsonLine(console, line);
    }
    return;
  }
  for (std::size_t t = 0; t < file.teams.teamCount(); ++t) {
    const TeamRecord& team = file.teams.teams[t];
    // When the division has no label, its number is shown instead: division 7 gives "division 7".
    const std::string division =
        std::string(DivisionLabel(team.division()).value_or("division " + std::to_string(team.division())));
    // Each row is the team's index right-aligned in 3 characters, then "#" and the general number
    // in 6, the division in 14, and the name converted from the chosen code page to UTF-8.
    console.out() << std::right << std::setw(3) << t << "  #" << std::left << std::setw(6) << team.generalNumber()
                  << std::setw(14) << division << CodePageToUtf8(team.teamName(), options.codePage) << "\n";
  }
}

}  // namespace

// One path lists as it always has; several list each under its own heading,
// as ls does. With --json every line stands alone and names its file.
int RunList(const ListOptions& options, Console& console) {
  // This is checked before any path is loaded, because each path is loaded on its own below and a
  // second "-" would find standard input already used up.
  if (NamesStandardInputTwice(options.paths))
    return console.Error("-", "standard input can be read only once"), kExitUsage;
  bool complete = true, nothing = false, headed = false;
  for (std::size_t p = 0; p < options.paths.size(); ++p) {
    // Paths are loaded one at a time, so each path's output can go under its own heading.
    const TeamFiles loaded = LoadTeamFiles({options.paths[p]}, console, "Reading", options.anyName);
    // A skipped file fails the run but does not stop the remaining paths.
    complete = complete && loaded.complete && !loaded.skipped;
    nothing = nothing || loaded.nothing;
    if (loaded.files.empty()) continue;
    if (options.paths.size() > 1 && !options.json)
      console.out() << (std::exchange(headed, true) ? "\n" : "") << options.paths[p] << ":\n";
    for (std::size_t i = 0; i < loaded.files.size(); ++i) {
      const folder::FolderFile& file = loaded.files[i];
      // When a path named a folder, its files are only summarised. A packed file named directly
      // cannot be listed, and it fails the run.
      if (loaded.anyFolder) {
        ListFolderFile(file, loaded.paths[i], options.json, console);
      } else if (file.packed) {
        ReportPacked(file, console, loaded.paths[i]);
        complete = false;
      } else {
        ListTeams(file, loaded.paths[i], options, console);
      }
    }
  }
  // Wrong usage takes precedence over failures.
  if (nothing) return kExitUsage;
  return complete ? kExitOk : kExitFindings;
}

}  // namespace drib::cli
