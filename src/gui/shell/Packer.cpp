/*
 * Locates pp in the tool folder and launches it detached, so the editor never waits for the run or
 * tracks it.
 */
#include "shell/Packer.h"

#include <QDir>
#include <QProcess>

#include "shell/AppInfo.h"

namespace {
#ifdef Q_OS_WIN
const QString kPackerName = "pp.exe";
#else
const QString kPackerName = "pp";
#endif
}  // namespace

QString PackerPath() { return QDir(AppInfo::ToolFolder()).filePath(kPackerName); }

bool StartPacker(const QStringList& arguments, const QString& workingFolder) {
  return QProcess::startDetached(PackerPath(), arguments, workingFolder);
}
