// dribble find: players and teams by name across team files and data folders.
#include "cli/Commands.h"
#include "cli/Describe.h"
#include "cli/Inputs.h"
#include "cli/JsonLines.h"
#include "core/exchange/TeamFileJson.h"
#include "core/folder/PlayerSearch.h"
#include "core/teamdata/PositionFace.h"
#include "core/teamdata/ReferenceTables.h"

namespace drib::cli {
namespace {

// Writes one hit as a text line: the file and team labels, and for a player hit also the player
// label, the nationality label (or its number when no label exists) and the position label decoded
// from the position-face byte.
void WriteHitText(const folder::FolderFile& file, const folder::SearchHit& hit, int codePage, Console& console) {
  const TeamRecord& team = file.teams.teams[hit.team];
  console.out() << FileLabel(file) << " " << TeamLabel(team, hit.team, codePage);
  if (hit.player) {
    const PlayerRecord& player = team.players[*hit.player];
    console.out() << " " << PlayerLabel(player, *hit.player, codePage) << " "
                  << NationalityLabel(player.nationality()).value_or(std::to_string(player.nationality())) << " "
                  << kPositionLabels[static_cast<std::size_t>(DecodePositionFace(player.positionFace()).position)];
  }
  console.out() << "\n";
}

// Writes one hit as a JSON line, copying names and fields from the exported document of its file
// rather than decoding the record again; the path is a player path when the hit has a player, else
// a team path.
void WriteHitJson(const folder::FolderFile& file, const std::string& path, const exchange::Json& document,
                  const folder::SearchHit& hit, Console& console) {
  const exchange::Json& team = document["teams"][hit.team];
  exchange::Json line = FileJson(file, path);
  line["path"] = hit.player ? PlayerPath(hit.team, *hit.player) : TeamPath(hit.team);
  line["teamName"] = team["teamName"];
  if (hit.player) {
    const exchange::Json& player = team["players"][*hit.player];
    for (const char* field : {"playerName", "nationality", "positionFace"}) line[field] = player[field];
  }
  WriteJsonLine(console, line);
}

}  // namespace

int RunFind(const FindOptions& options, Console& console) {
  folder::SearchQuery query{options.text, {}, {}};
  // A code that maps to no nationality is wrong usage, reported before any file is read.
  if (!options.nationality.empty() && !(query.nationality = folder::NationalityOfCode(options.nationality)))
    return console.Error("--nat", "\"" + options.nationality + "\" is not a nationality code such as ENG"),
           kExitUsage;
  if (!options.position.empty() && !(query.position = folder::PositionOfLabel(options.position)))
    return console.Error("--pos", "\"" + options.position + "\" is not one of G, RB, LB, D, RW, LW, M, A"),
           kExitUsage;
  const TeamFiles loaded = LoadTeamFiles(options.paths, console, "Reading", options.anyName);

  const folder::PlayerSearch search(options.codePage);
  const std::vector<folder::SearchHit> hits = search.Find(loaded.files, query);
  std::optional<std::size_t> documentOf;  // the file whose document is at hand
  exchange::Json document;
  for (const folder::SearchHit& hit : hits) {
    const folder::FolderFile& file = loaded.files[hit.file];
    if (!options.json) {
      WriteHitText(file, hit, options.codePage, console);
      continue;
    }
    // The document is rebuilt only when the hit's file differs from the last one, so consecutive
    // hits in one file share one export.
    if (documentOf != hit.file) document = exchange::ExportTeamFile(file.image, options.codePage);
    documentOf = hit.file;
    WriteHitJson(file, loaded.paths[hit.file], document, hit, console);
  }
  // Packed files are listed after the hits, since they were not searched.
  for (std::size_t i = 0; i < loaded.files.size(); ++i) {
    const folder::FolderFile& file = loaded.files[i];
    if (!file.packed) continue;
    if (options.json) {
      exchange::Json line = FileJson(file, loaded.paths[i]);
      line["packed"] = true;
      WriteJsonLine(console, line);
    } else {
      console.out() << FileLabel(file) << " packed, not searched\n";
    }
  }
  // Exit code 0 needs hits and a complete load with nothing skipped; no hits gives 1, and a load
  // that named nothing gives 2.
  return ExitCodeOf(loaded, !hits.empty());
}

}  // namespace drib::cli
