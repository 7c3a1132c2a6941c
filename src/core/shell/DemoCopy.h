#pragma once

#include <filesystem>
#include <optional>

#include "core/common/Expected.h"

namespace drib {

// The demo data that comes with the editor lies in the installation, which
// is not the user's to write. The editor works on a copy of it in the user's
// documents instead.
inline constexpr const char* kDemoCopyName = "Demo data";

// The demo copy's folder: Dribbledesk/Demo data in the user's documents.
std::filesystem::path DemoCopyFolder(const std::filesystem::path& documentsFolder);

struct DemoCopyMade {
  bool copiedNow = false;  // false: the copy was there already and is kept as it is
};

// Copies the folder `demo` to `copy` unless `copy` exists already: a copy the
// user has edited is never replaced. The files and folders of the copy are the
// user's to read and write, whatever the installed ones allow. The copy is
// made beside `copy` under another name and renamed when whole, so that a
// failed copy leaves nothing that would count as made.
Expected<DemoCopyMade> CopyDemoDataOnce(const std::filesystem::path& demo, const std::filesystem::path& copy);

}  // namespace drib
