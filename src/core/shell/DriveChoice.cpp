#include "core/shell/DriveChoice.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace drib {
namespace {

// File systems that hold a user's files: local disks and media, and the
// usual network and host-sharing file systems.
constexpr std::string_view kStorageFileSystems[] = {
    "ext2",  "ext3",  "ext4",     "btrfs", "xfs",       "jfs",     "reiserfs", "f2fs",  "zfs",       "bcachefs",
    "vfat",  "msdos", "exfat",    "ntfs",  "ntfs3",     "fuseblk", "hfs",      "hfsplus", "apfs",    "iso9660",
    "udf",   "nfs",   "nfs4",     "cifs",  "smb3",      "smbfs",   "9p",       "drvfs", "virtiofs", "fuse.sshfs"};

// Folders the system mounts its own parts on; a volume there or below is not
// one the user chose to keep files on.
constexpr std::string_view kSystemFolders[] = {
    "/boot", "/efi", "/usr", "/var", "/snap", "/etc", "/proc",
    "/sys",  "/dev", "/run", "/tmp", "/nix",  "/gnu", "/lost+found"};

// Removable media the desktop mounts for the user, inside a system folder.
constexpr std::string_view kRemovableMedia = "/run/media";

bool IsSameOrBelow(std::string_view folder, std::string_view parent) {
  return folder == parent || (folder.size() > parent.size() && folder.starts_with(parent) && folder[parent.size()] == '/');
}

}  // namespace

bool IsUserVolume(const MountedVolume& volume) {
  const std::string_view mountPoint = volume.mountPoint;
  if (std::find(std::begin(kStorageFileSystems), std::end(kStorageFileSystems), volume.fileSystemType) ==
      std::end(kStorageFileSystems))
    return false;
  if (IsSameOrBelow(mountPoint, kRemovableMedia)) return mountPoint != kRemovableMedia;
  return std::none_of(std::begin(kSystemFolders), std::end(kSystemFolders),
                      [&](std::string_view system) { return IsSameOrBelow(mountPoint, system); });
}

std::vector<std::string> DriveChoices(const std::string& homeFolder, const std::string& rootFolder,
                                      const std::vector<MountedVolume>& volumes) {
  std::vector<std::string> choices;
  const auto add = [&](const std::string& folder) {
    if (!folder.empty() && std::find(choices.begin(), choices.end(), folder) == choices.end()) choices.push_back(folder);
  };
  add(homeFolder);
  add(rootFolder);
  for (const MountedVolume& volume : volumes)
    if (IsUserVolume(volume)) add(volume.mountPoint);
  return choices;
}

}  // namespace drib
