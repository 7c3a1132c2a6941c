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

bool StartPacker(const QStringList& arguments, const QString& workingFolder) {
  return QProcess::startDetached(QDir(AppInfo::ToolFolder()).filePath(kPackerName), arguments, workingFolder);
}
