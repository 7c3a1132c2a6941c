// dribble check: what is odd in team files and data folders.
#include "cli/Commands.h"
#include "cli/Describe.h"
#include "cli/Inputs.h"
#include "cli/JsonLines.h"
#include "core/folder/FolderCheck.h"

namespace drib::cli {
namespace {

// The finding's place as a path in the file's document: the field when the
// finding is about one, else the player, the team or the file ("").
std::string PathOf(const folder::Finding& finding) {
  std::string path;
  if (finding.team) path = finding.player ? PlayerPath(*finding.team, *finding.player) : TeamPath(*finding.team);
  if (!finding.field.empty()) path += (path.empty() ? "" : ".") + finding.field;
  return path;
}

}  // namespace

int RunCheck(const CheckOptions& options, Console& console) {
  const TeamFiles loaded = LoadTeamFiles(options.paths, console, "Reading", options.anyName);
  const std::vector<folder::Finding> findings = folder::CheckFolder(loaded.files);
  for (const folder::Finding& finding : findings) {
    const std::size_t index = finding.fileIndex;
    const folder::FolderFile& file = loaded.files[index];
    if (options.json) {
      exchange::Json line = FileJson(file, loaded.paths[index]);
      line["path"] = PathOf(finding);
      line["finding"] = finding.what;
      WriteJsonLine(console, line);
      continue;
    }
    console.out() << finding.fileName;
    if (finding.team) {
      const TeamRecord& team = file.teams.teams[*finding.team];
      console.out() << " " << TeamLabel(team, *finding.team, options.codePage);
      if (finding.player)
        console.out() << " " << PlayerLabel(team.players[*finding.player], *finding.player, options.codePage);
    }
    console.out() << ": " << finding.what << "\n";
  }
  if (!options.json && !loaded.files.empty()) {
    const std::string files = std::to_string(loaded.files.size()) + (loaded.files.size() == 1 ? " file" : " files");
    if (findings.empty())
      console.out() << "No findings in " << files << ".\n";
    else
      console.out() << findings.size() << (findings.size() == 1 ? " finding in " : " findings in ") << files << ".\n";
  }
  return ExitCodeOf(loaded, findings.empty());
}

}  // namespace drib::cli
