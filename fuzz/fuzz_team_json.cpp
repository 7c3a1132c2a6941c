// The command-line tool's JSON documents: any team file exported and
// imported again gives back its exact bytes, in every offered code page; any
// text imported is either a team file (which survives the same round trip)
// or a list of problems, each with its reason.

#include "FuzzCheck.h"
#include "core/exchange/TeamFileJson.h"
#include "core/teamdata/TeamFile.h"
#include "core/text/CodePage.h"

using namespace drib;
using namespace drib::exchange;

namespace {

void CheckRoundTrip(const Bytes& image, int codePage) {
  const TeamFileImport back = ImportTeamFileText(ExportTeamFile(image, codePage).dump(2));
  FUZZ_CHECK(back.ok());
  FUZZ_CHECK(back.image == image);
}

}  // namespace

extern "C" int DRIB_FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // As a team file: the first byte picks the code page, the rest is the file.
  // Its count is kept to at most four teams, so that each run stays quick; a
  // count beyond the file's end still asks for teams it does not hold.
  if (size - 1 <= TeamFile::kMaxFileSize) {
    Bytes image(data + 1, data + size);
    if (image.size() > TeamFile::kCountOffset) image[TeamFile::kCountOffset] %= 5;
    CheckRoundTrip(image, kOfferedCodePages[data[0] % kOfferedCodePages.size()]);
  }

  // As a document.
  const TeamFileImport imported = ImportTeamFileText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!imported.ok()) {
    for (const FieldProblem& problem : imported.problems) FUZZ_CHECK(!problem.reason.empty());
    return 0;
  }
  CheckRoundTrip(imported.image, kDefaultCodePageNumber);
  return 0;
}
