#include "shell/DriveList.h"

#include <QDir>
#include <QStorageInfo>

QStringList DriveRoots() {
  QStringList roots;
#ifdef Q_OS_WIN
  for (const QFileInfo& drive : QDir::drives()) roots << drive.absolutePath();
#else
  roots << QDir::rootPath();
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath())) roots << volume.rootPath();
  }
#endif
  return roots;
}
