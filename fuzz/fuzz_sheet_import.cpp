// Spreadsheet tables imported into a small data folder: the import either
// names each fault (with a reason, on a line the table has) and changes
// nothing, or changes only the files it lists; what it leaves shows as the
// table of the changed folder, which imported again changes nothing.

#include <algorithm>
#include <sstream>

#include "FuzzCheck.h"
#include "core/exchange/SheetExport.h"
#include "core/exchange/SheetImport.h"
#include "core/text/CodePage.h"

using namespace drib;
using exchange::SheetKind;

namespace {

// Two files of two teams whose every byte differs: texts with bytes after
// their zero, bytes without a face or a code, and undefined code-page bytes.
std::vector<exchange::SheetTarget> Folder() {
  std::vector<exchange::SheetTarget> targets;
  int seed = 1;
  for (const char* name : {"TEAM.008", "TEAM.013"}) {
    Bytes image(TeamFile::RecordOffset(2));
    for (std::uint8_t& byte : image) byte = static_cast<std::uint8_t>(seed = (seed * 37 + 11) % 251);
    image[TeamFile::kCountOffset] = 2;
    targets.push_back({name, "", DecodeTeamFile(image)});
  }
  return targets;
}

std::vector<exchange::SheetInput> Tables(const std::vector<exchange::SheetTarget>& targets,
                                         const std::vector<TeamFile>& files, int codePage) {
  std::vector<exchange::SheetInput> tables;
  for (SheetKind kind : {SheetKind::Players, SheetKind::Teams}) {
    std::ostringstream out;
    exchange::WriteSheetHeader(out, kind);
    for (std::size_t i = 0; i < targets.size(); ++i)
      exchange::WriteSheetRows(out, kind, targets[i].fileName, targets[i].country, files[i], codePage);
    const std::string text = out.str();
    tables.push_back({kind == SheetKind::Players ? "players.csv" : "teams.csv", Bytes(text.begin(), text.end())});
  }
  return tables;
}

}  // namespace

extern "C" int DRIB_FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the code page, the rest is the table.
  const int codePage = kOfferedCodePages[data[0] % kOfferedCodePages.size()];
  const std::vector<exchange::SheetInput> table = {{"t.csv", Bytes(data + 1, data + size)}};
  const std::vector<exchange::SheetTarget> targets = Folder();
  const exchange::SheetImport imported = exchange::ImportSheets(table, targets, codePage);

  FUZZ_CHECK(imported.files.size() == targets.size());
  if (!imported.ok()) {
    const auto lineBreaks = static_cast<std::size_t>(
        std::count_if(data + 1, data + size, [](std::uint8_t b) { return b == '\n' || b == '\r'; }));
    for (const exchange::SheetProblem& problem : imported.problems) {
      FUZZ_CHECK(!problem.reason.empty());
      FUZZ_CHECK(problem.line <= lineBreaks + 1);
    }
    FUZZ_CHECK(imported.changes.empty() && imported.changedFiles.empty());
    return 0;
  }
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const bool listed =
        std::find(imported.changedFiles.begin(), imported.changedFiles.end(), i) != imported.changedFiles.end();
    FUZZ_CHECK(listed == (TeamFileImage(imported.files[i]) != TeamFileImage(targets[i].teams)));
  }
  FUZZ_CHECK(imported.changes.empty() == imported.changedFiles.empty());

  // The folder as the import left it shows as tables that change nothing.
  std::vector<exchange::SheetTarget> changed = targets;
  for (std::size_t i = 0; i < changed.size(); ++i) changed[i].teams = imported.files[i];
  const exchange::SheetImport again = exchange::ImportSheets(Tables(changed, imported.files, codePage), changed, codePage);
  FUZZ_CHECK(again.ok() && again.changes.empty());
  return 0;
}
