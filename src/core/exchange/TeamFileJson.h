#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/common/Bytes.h"
#include "core/exchange/Json.h"

namespace drib::exchange {

// The document that holds one team file: every field by its name, texts in
// the code page's characters, and every byte no field names (offset 0, the
// reserved fields, the bytes after the last record) in hexadecimal, so that
// ImportTeamFile gives back the original bytes exactly.
inline constexpr const char* kTeamFileFormat = "Dribbledesk team file";
inline constexpr int kTeamFileFormatVersion = 1;

// `image` is an unpacked team file as it lies on disk.
Json ExportTeamFile(const Bytes& image, int codePage);

// Where a document is wrong: the path of the field (for example
// "teams[3].players[7].skills.VE") and the reason.
struct FieldProblem {
  std::string path;
  std::string reason;
};

struct TeamFileImport {
  Bytes image;                         // only meaningful when there are no problems
  std::vector<FieldProblem> problems;  // every problem found, in document order
  bool ok() const { return problems.empty(); }
};

TeamFileImport ImportTeamFile(const Json& document);
// Parses the text first; text that is not JSON is one problem with an empty path.
TeamFileImport ImportTeamFileText(std::string_view text);

}  // namespace drib::exchange
