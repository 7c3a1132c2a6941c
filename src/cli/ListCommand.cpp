// dribble list: the teams of a team file, or the team files of a data folder.
#include <iomanip>

#include "Commands.h"
#include "Describe.h"
#include "Inputs.h"
#include "teamdata/ReferenceTables.h"
#include "text/CodePage.h"

namespace drib::cli {
namespace {

void ListFolder(const TeamFiles& loaded, Console& console) {
  for (const folder::FolderFile& file : loaded.files) {
    console.out() << std::left << std::setw(10) << file.fileName << std::setw(16)
                  << (file.country.empty() ? "-" : file.country);
    if (file.packed)
      console.out() << "packed\n";
    else
      console.out() << file.teams.teamCount() << (file.teams.teamCount() == 1 ? " team\n" : " teams\n");
  }
}

void ListTeams(const folder::FolderFile& file, int codePage, Console& console) {
  for (std::size_t t = 0; t < file.teams.teamCount(); ++t) {
    const TeamRecord& team = file.teams.teams[t];
    const std::string division =
        std::string(DivisionLabel(team.division()).value_or("division " + std::to_string(team.division())));
    console.out() << std::right << std::setw(3) << t << "  #" << std::left << std::setw(6) << team.generalNumber()
                  << std::setw(14) << division << CodePageToUtf8(team.teamName(), codePage) << "\n";
  }
}

}  // namespace

int RunList(const ListOptions& options, Console& console) {
  const TeamFiles loaded = LoadTeamFiles(options.path, console, "Reading");
  if (loaded.isFolder) {
    ListFolder(loaded, console);
    return loaded.complete ? kExitOk : kExitFindings;
  }
  if (!loaded.complete) return kExitFindings;
  if (loaded.files[0].packed) return ReportPacked(loaded.files[0], console, options.path), kExitFindings;
  ListTeams(loaded.files[0], options.codePage, console);
  return kExitOk;
}

}  // namespace drib::cli
