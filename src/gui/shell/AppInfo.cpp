/*
 * Gives the build's version, the program folder and the native separator; the folder can be
 * overridden for the whole process.
 */
#include "shell/AppInfo.h"

#include <QCoreApplication>
#include <QDir>

namespace AppInfo {
namespace {
QString& ProgramFolderOverride() {
  static QString folder;
  return folder;
}
}  // namespace

QString Version() { return QStringLiteral(DRIB_VERSION); }

QString ProgramFolder() {
  const QString& folder = ProgramFolderOverride();
  // An empty override, as at start, falls back to the executable's own folder.
  return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void SetProgramFolder(const QString& folder) { ProgramFolderOverride() = folder; }

QString PathSeparator() { return QString(QDir::separator()); }

}  // namespace AppInfo
