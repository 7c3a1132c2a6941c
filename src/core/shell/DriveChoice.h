#pragma once

#include <string>
#include <vector>

namespace drib {

// One entry of the system's mount table.
struct MountedVolume {
  std::string mountPoint;  // with '/' separators, no trailing one (except the root "/")
  std::string fileSystemType;
};

// Whether a mounted volume is somewhere a user keeps files: a disk, a stick,
// an optical disc or a network share, mounted outside the system's own
// folders. Pseudo file systems (proc, tmpfs, cgroup, overlay, squashfs of
// snap packages...) and the system's mounts (/boot, /usr, /var, /run, ...)
// are not, except removable media mounted below /run/media.
bool IsUserVolume(const MountedVolume& volume);

// The folders the data-folder dialog offers as "drives", in this order: the
// user's home folder, the file-system root, then each user volume of
// `volumes` in mount-table order, each folder once.
std::vector<std::string> DriveChoices(const std::string& homeFolder, const std::string& rootFolder,
                                      const std::vector<MountedVolume>& volumes);

}  // namespace drib
