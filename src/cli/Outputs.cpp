#include "Outputs.h"

#include <cstdio>
#include <filesystem>

#include "Inputs.h"
#include "common/FileIO.h"
#include "folder/TeamFolder.h"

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
  const fs::path target = fs::canonical(path, ec);
  return folder::IsTeamFileName(path.filename().string()) ||
         (!ec && folder::IsTeamFileName(target.filename().string()));
}

}  // namespace

std::optional<std::string> ReplacementRefused(const std::string& output, Written what) {
  std::error_code ec;
  if (IsStandardStream(output) || !fs::is_regular_file(output, ec)) return std::nullopt;
  const bool teamFile = IsTeamFile(output);
  if (what == Written::kDocument && teamFile)
    return "is a team file and would be replaced by what is no team file; name another file, or add --force";
  if (what == Written::kTeamFile && !teamFile)
    return "is a file other than a team file (TEAM.nnn) and would be replaced by a team file; name another "
           "file, or add --force";
  return std::nullopt;
}

bool IsOneOf(const std::string& output, const std::vector<std::string>& inputs) {
  if (IsStandardStream(output)) return false;
  for (const std::string& input : inputs) {
    std::error_code ec;
    if (!IsStandardStream(input) && fs::equivalent(output, input, ec)) return true;
  }
  return false;
}

bool WriteOutput(const std::string& output, const Bytes& bytes, Console& console) {
  if (IsStandardStream(output)) {
#ifdef _WIN32
    console.out().flush();
    _setmode(1, _O_BINARY);
#endif
    console.out().write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return console.OutputWritten();
  }
  if (auto error = WriteFileAtomically(output, bytes)) {
    console.Error(*error);
    return false;
  }
  return true;
}

}  // namespace drib::cli
