#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/Console.h"
#include "core/common/Bytes.h"
#include "core/common/FileIdentity.h"

namespace drib::cli {

// What is written: a team file, or a document (JSON, CSV) that is none.
enum class Written { kTeamFile, kDocument };

// Why `output` must not be written, unless the user says so with --force:
// it is an existing team file (TEAM.nnn, also through a link) and what is
// written is no team file, or it is an existing file of another kind and a
// team file would replace it. Standard output ("-") is never refused.
std::optional<std::string> ReplacementRefused(const std::string& output, Written what);

// The files a command reads, known by their identity however they are named
// (a link, another name, standard input for "-"), so that no output replaces
// one of them, not even with --force.
class InputFiles {
 public:
  explicit InputFiles(const std::vector<std::string>& paths);
  // The input `output` would replace (standard output for "-"), as named
  // among the inputs; none when it is none of them.
  std::optional<std::string> InputAt(const std::string& output) const;

 private:
  std::vector<std::pair<FileIdentity, std::string>> inputs_;
};

// How an output is named in messages: "standard output" for "-".
std::string OutputName(const std::string& output);

// Why `output` is refused as the output of reading `inputs`: it is one of them
// (then "is what is being <doing>", whatever --force says), or what `what` would
// replace is of another kind and `force` is not given.
std::optional<std::string> OutputRefused(const std::string& output, const InputFiles& inputs, Written what,
                                         bool force, const std::string& doing);

// Writes `bytes` to standard output for "-", else replaces the file whole;
// false after reporting a failure.
bool WriteOutput(const std::string& output, const Bytes& bytes, Console& console);

}  // namespace drib::cli
