/*
 * Lists the folders a folder choice starts from: on Windows the home folder, then each drive root;
 * elsewhere the mounted volumes, as filtered and ordered by the core's DriveChoices.
 */
#include "gui/shell/DriveList.h"

#include <QDir>
#include <QStorageInfo>

#include "core/shell/DriveChoice.h"

QStringList DriveRoots() {
#ifdef Q_OS_WIN
  QStringList roots{QDir::homePath()};
  for (const QFileInfo& drive : QDir::drives()) roots << drive.absolutePath();
  return roots;
#else
  std::vector<drib::MountedVolume> volumes;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    // Invalid or unready volumes are left out before the core picks among them.
    if (volume.isValid() && volume.isReady())
      volumes.push_back({QDir::cleanPath(volume.rootPath()).toStdString(), volume.fileSystemType().toStdString()});
  }
  QStringList roots;
  for (const std::string& folder : drib::DriveChoices(QDir::homePath().toStdString(), QDir::rootPath().toStdString(), volumes))
    roots << QString::fromStdString(folder);
  return roots;
#endif
}
