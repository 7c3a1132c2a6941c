/*
 * Loads a command's inputs into one TeamFiles: each path is standard input ("-"), a folder scanned
 * for team files, or a single file read whole. Problems are reported as they are met and recorded
 * in flags: nothing for paths naming no input, complete cleared when a read fails, skipped for
 * files refused by name. ExitCodeOf turns those flags into the exit code.
 */
#include "cli/Inputs.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "core/common/FileIO.h"
#include "core/common/Utf8Path.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace drib::cli {
namespace fs = std::filesystem;

bool IsStandardStream(const std::string& path) { return path == "-"; }

bool NamesStandardInputTwice(const std::vector<std::string>& paths) {
  return std::count_if(paths.begin(), paths.end(), IsStandardStream) > 1;
}

Expected<Bytes> ReadInput(const std::string& path) {
  if (!IsStandardStream(path)) return ReadFileOrPipe(PathFromUtf8(path));
#ifdef _WIN32
  // On Windows standard input is switched to binary mode so bytes such as line ends reach the
  // reader unchanged.
  _setmode(_fileno(stdin), _O_BINARY);
#endif
  return ReadWholeStream(stdin, "standard input");
}

namespace {

void LoadFolder(const std::string& path, TeamFiles& loaded, Console& console, const std::string& action) {
  loaded.anyFolder = true;
  Expected<folder::FolderScan> scan =
      folder::ScanTeamFolder(PathFromUtf8(path), [&](std::size_t done, std::size_t total, const std::string& name) {
        if (done < total) console.Progress(action, done, total, name);  // not the call that ends the scan
      });
  console.EndProgress();
  if (!scan) {
    console.Error(scan.error());
    loaded.complete = false;
    return;
  }
  for (const IoError& error : scan.value().errors) console.Error(error);
  loaded.complete = loaded.complete && scan.value().errors.empty();
  // A folder with no team file and no read errors names nothing to work on, which is wrong usage;
  // an empty scan with errors has already been reported.
  if (scan.value().files.empty() && scan.value().errors.empty()) {
    console.Error(path, "holds no team file (TEAM.nnn)");
    loaded.nothing = true;
  }
  for (folder::FolderFile& file : scan.value().files) {
    // Paths and files are pushed in step, here and for single files, so loaded.paths[i] is the
    // path of loaded.files[i].
    loaded.paths.push_back(Utf8OfPath(PathFromUtf8(path) / file.fileName));
    loaded.files.push_back(std::move(file));
  }
}

}  // namespace

namespace {

// A regular file whose name, or the name of the file a link leads to, is no team file's.
bool NamedOtherThanATeamFile(const fs::path& path) {
  std::error_code ec;
  // Anything not a regular file, or a file whose own name is a team file's, is not refused here.
  if (!fs::is_regular_file(path, ec) || folder::IsTeamFileName(path.filename().string())) return false;
  const fs::path target = fs::canonical(path, ec);
  // A link named otherwise passes when its target bears a team file's name; a failing canonical
  // resolution counts as another name.
  return ec || !folder::IsTeamFileName(target.filename().string());
}

}  // namespace

TeamFiles LoadTeamFiles(const std::vector<std::string>& paths, Console& console, const std::string& action,
                        bool anyName) {
  TeamFiles loaded;
  bool standardInputRead = false;
  for (const std::string& path : paths) {
    std::error_code ec;
    // exchange returns the flag's old value, so the first "-" passes and only a second one is
    // refused.
    if (IsStandardStream(path) && std::exchange(standardInputRead, true)) {
      console.Error(path, "standard input can be read only once");
      loaded.nothing = true;
      continue;
    }
    const fs::path file = PathFromUtf8(path);
    if (!IsStandardStream(path) && fs::is_directory(file, ec)) {
      LoadFolder(path, loaded, console, action);
      continue;
    }
    if (!IsStandardStream(path) && !fs::exists(file, ec)) {
      console.Error(path, "No such file or directory");
      loaded.nothing = true;
      continue;
    }
    if (!anyName && !IsStandardStream(path) && NamedOtherThanATeamFile(file)) {
      console.Error(path, "not a team file; skipped");
      loaded.skipped = true;
      continue;
    }
    Expected<Bytes> bytes = ReadInput(path);
    if (!bytes) {
      console.Error(bytes.error());
      loaded.complete = false;
      continue;
    }
    // A single file keeps only its final name component as its file name.
    loaded.files.push_back(folder::MakeFolderFile(file.filename().string(), std::move(bytes).value()));
    loaded.paths.push_back(path);
  }
  return loaded;
}

int ExitCodeOf(const TeamFiles& loaded, bool clean) {
  if (loaded.nothing) return kExitUsage;
  return clean && loaded.complete && !loaded.skipped ? kExitOk : kExitFindings;
}

void ReportPacked(const folder::FolderFile& file, Console& console, const std::string& path) {
  console.Error(path, "packed (RNC); unpack it first, for example with pp u " + file.fileName);
}

}  // namespace drib::cli
