/*
 * Decides whether a command may write its output and then writes it. InputFiles records the file
 * identity of each path a command reads. OutputRefused first compares the output's identity with
 * those inputs, and only then, without --force, asks ReplacementRefused whether a team file would
 * replace some other file or a document would replace a team file. WriteOutput sends the bytes to
 * standard output, or replaces the file through WriteFileAtomically. Callers build InputFiles from
 * the paths they read and check the output before writing.
 */
#include "cli/Outputs.h"

#include <filesystem>

#include "cli/Inputs.h"
#include "core/common/FileIO.h"
#include "core/common/Utf8Path.h"
#include "core/folder/TeamFolder.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace drib::cli {
namespace fs = std::filesystem;

namespace {

// A team file by its name, or by the name of the file a link leads to.
bool IsTeamFile(const fs::path& path) {
  std::error_code ec;
  // canonical follows links. When it fails, only the name as given is checked.
  const fs::path target = fs::canonical(path, ec);
  return folder::IsTeamFileName(path.filename().string()) ||
         (!ec && folder::IsTeamFileName(target.filename().string()));
}

}  // namespace

std::optional<std::string> ReplacementRefused(const std::string& output, Written what) {
  std::error_code ec;
  // A missing output, a folder, or a path whose status cannot be read is not refused here.
  if (IsStandardStream(output) || !fs::is_regular_file(PathFromUtf8(output), ec)) return std::nullopt;
  const bool teamFile = IsTeamFile(PathFromUtf8(output));
  if (what == Written::kDocument && teamFile)
    return "is a team file and would be replaced by what is no team file; name another file, or add --force";
  if (what == Written::kTeamFile && !teamFile)
    return "is a file other than a team file (TEAM.nnn) and would be replaced by a team file; name another "
           "file, or add --force";
  return std::nullopt;
}

InputFiles::InputFiles(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    constexpr int kStandardInput = 0;
    // For "-" the identity is that of descriptor 0. A path for which no identity can be had is not
    // recorded.
    const auto identity = IsStandardStream(path) ? IdentityOfDescriptor(kStandardInput) : IdentityOfPath(PathFromUtf8(path));
    // The name is kept as it should appear in messages.
    if (identity) inputs_.emplace_back(*identity, IsStandardStream(path) ? "standard input" : path);
  }
}

std::optional<std::string> InputFiles::InputAt(const std::string& output) const {
  constexpr int kStandardOutput = 1;
  const auto identity = IsStandardStream(output) ? IdentityOfDescriptor(kStandardOutput) : IdentityOfPath(PathFromUtf8(output));
  if (!identity) return std::nullopt;
  for (const auto& [input, name] : inputs_)
    if (input == *identity) return name;
  return std::nullopt;
}

std::string OutputName(const std::string& output) {
  return IsStandardStream(output) ? "standard output" : output;
}

std::optional<std::string> OutputRefused(const std::string& output, const InputFiles& inputs, Written what,
                                         bool force, const std::string& doing) {
  if (const auto input = inputs.InputAt(output)) {
    // The input's own name is added only when it differs from the output's name: output "copy", a
    // link to an input named "TEAM.008", gives "... (TEAM.008)".
    const std::string which = *input == output ? "" : " (" + *input + ")";
    return "is what is being " + doing + which + "; what is read is never its own output";
  }
  // Identity is checked before force, so --force never lets an output replace an input.
  if (force) return std::nullopt;
  return ReplacementRefused(output, what);
}

bool WriteOutput(const std::string& output, const Bytes& bytes, Console& console) {
  if (IsStandardStream(output)) {
#ifdef _WIN32
    console.out().flush();
    // Text already written is flushed before descriptor 1 is switched to binary, so the bytes of a
    // team file go out with no newline translation.
    _setmode(1, _O_BINARY);
#endif
    console.out().write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return console.OutputWritten();
  }
  if (auto error = WriteFileAtomically(PathFromUtf8(output), bytes)) {
    console.Error(*error);
    return false;
  }
  return true;
}

}  // namespace drib::cli
