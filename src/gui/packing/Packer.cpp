/*
 * Finds the packer tool in the tool folder and starts it with output discarded, handing back the
 * running process, or null with its error.
 */
#include "gui/packing/Packer.h"

#include <QDir>
#include <QProcess>

#include "gui/common/AppInfo.h"

namespace {
#ifdef Q_OS_WIN
const QString kPackerName = "pp.exe";
#else
const QString kPackerName = "pp";
#endif
}  // namespace

QString PackerPath() { return QDir(AppInfo::ToolFolder()).filePath(kPackerName); }

QProcess* StartPacker(const QStringList& arguments, const QString& workingFolder, QObject* owner, QString* whyNot) {
  auto* run = new QProcess(owner);
  run->setWorkingDirectory(workingFolder);
  run->setStandardOutputFile(QProcess::nullDevice());
  run->start(PackerPath(), arguments);
  // A run that did not start is deleted here, never handed back.
  if (run->waitForStarted()) return run;
  if (whyNot) *whyNot = run->errorString();
  delete run;
  return nullptr;
}
