// The command-line tool's JSON documents taken as text, nothing else, so that
// each run is one parse and one check: any text imported is either a team
// file no larger than the editor opens, which survives export and import
// byte for byte, or a list of problems, each with its reason.

#include "FuzzCheck.h"
#include "core/exchange/TeamFileJson.h"
#include "core/teamdata/TeamFile.h"
#include "core/text/CodePage.h"

using namespace drib;
using namespace drib::exchange;

extern "C" int DRIB_FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
  const TeamFileImport imported = ImportTeamFileText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!imported.ok()) {
    for (const FieldProblem& problem : imported.problems) FUZZ_CHECK(!problem.reason.empty());
    return 0;
  }
  FUZZ_CHECK(imported.image.size() <= TeamFile::kMaxFileSize);
  const TeamFileImport back = ImportTeamFileText(ExportTeamFile(imported.image, kDefaultCodePageNumber).dump());
  FUZZ_CHECK(back.ok());
  FUZZ_CHECK(back.image == imported.image);
  return 0;
}
