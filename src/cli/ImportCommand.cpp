// dribble import: a team file from its exported document, checked whole
// before anything is written.
#include "Commands.h"
#include "Inputs.h"
#include "Outputs.h"
#include "exchange/TeamFileJson.h"

namespace drib::cli {
namespace {
constexpr std::size_t kProblemsShown = 50;
}

int RunImport(const ImportOptions& options, Console& console) {
  if (auto refused = OutputRefused(options.output, InputFiles({options.input}), Written::kTeamFile, options.force,
                                   "imported"))
    return console.Error(OutputName(options.output), *refused), kExitUsage;
  Expected<Bytes> text = ReadInput(options.input);
  if (!text) return console.Error(text.error()), kExitFindings;
  const exchange::TeamFileImport imported =
      exchange::ImportTeamFileText(std::string_view(reinterpret_cast<const char*>(text.value().data()),
                                                    text.value().size()));
  if (!imported.ok()) {
    for (std::size_t i = 0; i < imported.problems.size() && i < kProblemsShown; ++i) {
      const exchange::FieldProblem& problem = imported.problems[i];
      console.Error(options.input, problem.path.empty() ? problem.reason : problem.path + ": " + problem.reason);
    }
    if (imported.problems.size() > kProblemsShown)
      console.Error(options.input, "and " + std::to_string(imported.problems.size() - kProblemsShown) +
                                       " more problems");
    console.Error(OutputName(options.output), "not written");
    return kExitFindings;
  }
  return WriteOutput(options.output, imported.image, console) ? kExitOk : kExitFindings;
}

}  // namespace drib::cli
