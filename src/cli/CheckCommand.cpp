// dribble check: what is odd in a data folder (or one team file).
#include "Commands.h"
#include "Describe.h"
#include "Inputs.h"
#include "folder/FolderCheck.h"

namespace drib::cli {

int RunCheck(const CheckOptions& options, Console& console) {
  const TeamFiles loaded = LoadTeamFiles(options.path, console, "Reading");
  const std::vector<folder::Finding> findings = folder::CheckFolder(loaded.files);
  for (const folder::Finding& finding : findings) {
    const auto file = std::find_if(loaded.files.begin(), loaded.files.end(),
                                   [&](const folder::FolderFile& f) { return f.fileName == finding.fileName; });
    console.out() << finding.fileName;
    if (finding.team) {
      const TeamRecord& team = file->teams.teams[*finding.team];
      console.out() << " " << TeamLabel(team, *finding.team, options.codePage);
      if (finding.player)
        console.out() << " " << PlayerLabel(team.players[*finding.player], *finding.player, options.codePage);
    }
    console.out() << ": " << finding.what << "\n";
  }
  const std::string files = std::to_string(loaded.files.size()) + (loaded.files.size() == 1 ? " file" : " files");
  if (findings.empty())
    console.out() << "No findings in " << files << ".\n";
  else
    console.out() << findings.size() << (findings.size() == 1 ? " finding in " : " findings in ") << files << ".\n";
  return findings.empty() && loaded.complete ? kExitOk : kExitFindings;
}

}  // namespace drib::cli
