#include "Inputs.h"

#include <filesystem>

namespace drib::cli {

TeamFiles LoadTeamFiles(const std::string& path, Console& console, const std::string& action) {
  TeamFiles loaded;
  std::error_code ec;
  if (!std::filesystem::is_directory(path, ec)) {
    Expected<folder::FolderFile> file = folder::ReadFolderFile(path);
    if (file)
      loaded.files.push_back(std::move(file).value());
    else
      console.Error(file.error()), loaded.complete = false;
    return loaded;
  }
  loaded.isFolder = true;
  Expected<folder::FolderScan> scan =
      folder::ScanTeamFolder(path, [&](std::size_t done, std::size_t total, const std::string& name) {
        if (done < total) console.Progress(action, done, total, name);  // not the call that ends the scan
      });
  console.EndProgress();
  if (!scan) {
    console.Error(scan.error());
    loaded.complete = false;
    return loaded;
  }
  for (const IoError& error : scan.value().errors) console.Error(error);
  loaded.complete = scan.value().errors.empty();
  loaded.files = std::move(scan.value().files);
  return loaded;
}

void ReportPacked(const folder::FolderFile& file, Console& console, const std::string& path) {
  console.Error(path, "packed (RNC); unpack it first, for example with pp u " + file.fileName);
}

}  // namespace drib::cli
