// dribble diff: two team files or two data folders, field by field.
#include <filesystem>

#include "cli/Commands.h"
#include "cli/Inputs.h"
#include "cli/JsonLines.h"
#include "core/common/Utf8Path.h"
#include "core/folder/FolderDiff.h"

namespace drib::cli {
namespace {

// A value of a change as JSON: none for "(none)", the value itself where its
// short form is JSON, else the short form as text.
exchange::Json ValueJson(const std::string& value) {
  if (value == "(none)") return nullptr;
  exchange::Json parsed = exchange::Json::parse(value, nullptr, false);
  return parsed.is_discarded() ? exchange::Json(value) : parsed;
}

}  // namespace

int RunDiff(const DiffOptions& options, Console& console) {
  if (NamesStandardInputTwice({options.before, options.after}))
    return console.Error("-", "standard input can be read only once"), kExitUsage;
  std::error_code ec;
  const bool folders = std::filesystem::is_directory(PathFromUtf8(options.before), ec);
  if (folders != std::filesystem::is_directory(PathFromUtf8(options.after), ec))
    return console.Error(options.after, "compare a file with a file, or a folder with a folder"), kExitUsage;
  // The two files compared are named one by one, never by a glob: any name will do.
  const TeamFiles before = LoadTeamFiles({options.before}, console, "Reading", true);
  const TeamFiles after = LoadTeamFiles({options.after}, console, "Reading", true);
  if (before.nothing || after.nothing) return kExitUsage;
  if (!folders && (!before.complete || !after.complete)) return kExitFindings;

  const std::vector<folder::FileChange> changes =
      folders ? folder::DiffFolders(before.files, after.files, options.codePage)
              : folder::DiffFiles(before.files[0], after.files[0], options.codePage);
  for (const folder::FileChange& change : changes) {
    if (options.json) {
      exchange::Json line = {{"file", change.fileName},
                             {"path", change.change.path},
                             {"before", ValueJson(change.change.before)},
                             {"after", ValueJson(change.change.after)}};
      WriteJsonLine(console, line);
      continue;
    }
    if (folders) console.out() << change.fileName << ": ";
    if (!change.change.path.empty()) console.out() << change.change.path << ": ";
    console.out() << change.change.before << " -> " << change.change.after << "\n";
  }
  return changes.empty() && before.complete && after.complete ? kExitOk : kExitFindings;
}

}  // namespace drib::cli
