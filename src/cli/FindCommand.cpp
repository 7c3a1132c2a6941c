// dribble find: players and teams by name across every team file of a data folder.
#include "Commands.h"
#include "Describe.h"
#include "Inputs.h"
#include "folder/PlayerSearch.h"
#include "teamdata/PositionFace.h"
#include "teamdata/ReferenceTables.h"

namespace drib::cli {

int RunFind(const FindOptions& options, Console& console) {
  folder::SearchQuery query{options.text, {}, {}};
  if (!options.nationality.empty() && !(query.nationality = folder::NationalityOfCode(options.nationality)))
    return console.Error("--nat", "\"" + options.nationality + "\" is not a nationality code such as ENG"),
           kExitUsage;
  if (!options.position.empty() && !(query.position = folder::PositionOfLabel(options.position)))
    return console.Error("--pos", "\"" + options.position + "\" is not one of G, RB, LB, D, RW, LW, M, A"),
           kExitUsage;
  const TeamFiles loaded = LoadTeamFiles(options.folder, console, "Reading");
  if (!loaded.isFolder && loaded.complete)
    return console.Error(options.folder, "is not a folder; find searches a data folder"), kExitUsage;

  const folder::PlayerSearch search(options.codePage);
  const std::vector<folder::SearchHit> hits = search.Find(loaded.files, query);
  for (const folder::SearchHit& hit : hits) {
    const folder::FolderFile& file = loaded.files[hit.file];
    const TeamRecord& team = file.teams.teams[hit.team];
    console.out() << FileLabel(file) << " " << TeamLabel(team, hit.team, options.codePage);
    if (hit.player) {
      const PlayerRecord& player = team.players[*hit.player];
      console.out() << " " << PlayerLabel(player, *hit.player, options.codePage) << " "
                    << NationalityLabel(player.nationality()).value_or(std::to_string(player.nationality())) << " "
                    << kPositionLabels[static_cast<std::size_t>(DecodePositionFace(player.positionFace()).position)];
    }
    console.out() << "\n";
  }
  for (const folder::FolderFile& file : loaded.files)
    if (file.packed) console.out() << FileLabel(file) << " packed, not searched\n";
  return !hits.empty() && loaded.complete ? kExitOk : kExitFindings;
}

}  // namespace drib::cli
