#pragma once

#include <QStringList>

// The folders the user can start choosing a folder from, with '/' separators:
// the home folder first; then on Windows the drive letters ("C:/"); elsewhere
// the file-system root, then the mounted disks, media and network shares
// (no pseudo file systems, no mounts of the system's own folders).
QStringList DriveRoots();
