#pragma once

#include <QStringList>

// The roots the user can choose a folder from, with '/' separators: on Windows
// the drive letters ("C:/"); elsewhere the file-system root first, then the
// other mounted volumes Qt reports as real storage (no /proc, /sys, ...).
QStringList DriveRoots();
