/*
 * Tests which mounted volumes are offered as drives to choose from. IsUserVolume judges the mount
 * point and the file system type together: pseudo file systems are refused wherever they are
 * mounted, and real ones are refused on system folders, where a folder matches only as a whole
 * path component. DriveChoices lists the home folder first, then the root, then each offered
 * volume once.
 */
#include <gtest/gtest.h>

#include "core/shell/DriveChoice.h"

namespace drib {
namespace {

// One mount table row, paired with whether it should be offered.
struct VolumeCase {
  MountedVolume volume;
  bool offered;
};

class IsUserVolumeTest : public testing::TestWithParam<VolumeCase> {};

TEST_P(IsUserVolumeTest, OffersDisksMediaAndSharesOnly) {
  const VolumeCase& c = GetParam();
  // The mount point and type are printed so that a failing row can be found.
  EXPECT_EQ(IsUserVolume(c.volume), c.offered) << c.volume.mountPoint << " " << c.volume.fileSystemType;
}

// /run/media itself is refused while volumes below it are offered, and a mount on a file under
// /etc is refused like its folder.
INSTANTIATE_TEST_SUITE_P(
    MountTable, IsUserVolumeTest,
    testing::Values(
        // Disks, sticks, discs and shares the user mounted.
        VolumeCase{{"/home", "ext4"}, true}, VolumeCase{{"/data", "btrfs"}, true},
        VolumeCase{{"/media/ann/STICK", "vfat"}, true}, VolumeCase{{"/run/media/ann/GAMES", "exfat"}, true},
        VolumeCase{{"/media/ann/WINDOWS", "fuseblk"}, true}, VolumeCase{{"/media/cdrom0", "iso9660"}, true},
        VolumeCase{{"/mnt/nas", "nfs4"}, true}, VolumeCase{{"/mnt/c", "9p"}, true},
        // Pseudo file systems, wherever they are mounted.
        VolumeCase{{"/proc", "proc"}, false}, VolumeCase{{"/sys/fs/cgroup", "cgroup2"}, false},
        VolumeCase{{"/dev/shm", "tmpfs"}, false}, VolumeCase{{"/mnt/tools", "tmpfs"}, false},
        VolumeCase{{"/", "overlay"}, false}, VolumeCase{{"/snap/core/123", "squashfs"}, false},
        // Real file systems that hold the system's own parts.
        VolumeCase{{"/boot", "ext4"}, false}, VolumeCase{{"/boot/efi", "vfat"}, false},
        VolumeCase{{"/var/lib/docker", "xfs"}, false}, VolumeCase{{"/etc/hosts", "ext4"}, false},
        VolumeCase{{"/run/media", "ext4"}, false}, VolumeCase{{"/usr", "ext4"}, false},
        // Names that only begin like a system folder are not one.
        VolumeCase{{"/variety", "ext4"}, true}, VolumeCase{{"/bootcamp", "ntfs3"}, true}));

TEST(DriveChoices, HomeThenRootThenUserVolumesEachOnce) {
  // The proc, tmpfs and /boot/efi rows are dropped, the root row is not listed again after the
  // root, and the second /home row is not repeated.
  const std::vector<MountedVolume> volumes = {
      {"/", "ext4"},          {"/proc", "proc"},           {"/home", "ext4"},     {"/boot/efi", "vfat"},
      {"/dev/shm", "tmpfs"},  {"/media/ann/STICK", "vfat"}, {"/home", "ext4"}};
  EXPECT_EQ(DriveChoices("/home/ann", "/", volumes),
            (std::vector<std::string>{"/home/ann", "/", "/home", "/media/ann/STICK"}));
}

TEST(DriveChoices, HomeAtTheRootIsListedOnce) {
  // When home is the root, the root appears once.
  EXPECT_EQ(DriveChoices("/", "/", {{"/", "ext4"}}), (std::vector<std::string>{"/"}));
}

}  // namespace
}  // namespace drib
