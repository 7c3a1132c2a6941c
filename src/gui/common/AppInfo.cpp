/*
 * Tells the GUI where the program's folders are. It turns Qt paths into std::filesystem paths and
 * leaves the choice among candidates to the shell functions. An override set for tests, kept in a
 * function-local static, replaces both the program folder and the tool folder. OutputFolder is
 * built from ProgramFolder and ToolFolder, and PrepareProgramFolder calls PrepareUserProgramFolder
 * only when those two folders differ.
 */
#include "gui/common/AppInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>

#include "core/shell/DemoCopy.h"
#include "core/shell/ProgramFolder.h"
#include "gui/common/TextConvert.h"

namespace AppInfo {
namespace {
QString& ProgramFolderOverride() {
  // An empty string means that no override is set.
  static QString folder;
  return folder;
}

// The folder under which each user's program folder lives: the roaming
// application data on Windows (%APPDATA%), which follows the user from machine
// to machine as settings do there; ~/.local/share elsewhere.
QString UserDataRoot() {
#ifdef Q_OS_WIN
  // APPDATA is read as given, and its backslashes become forward slashes, matching the "/" that
  // UserProgramFolder joins onto it.
  return QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
#else
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
}

QString UserProgramFolder() { return UserDataRoot() + "/" + kTitle; }
}  // namespace

QString Version() { return QStringLiteral(DRIB_VERSION); }

QString ProgramFolder() {
  const QString& folder = ProgramFolderOverride();
  // An override from SetProgramFolder wins over the choice between the executable's folder and the
  // user's folder.
  if (!folder.isEmpty()) return folder;
  const std::filesystem::path chosen =
      drib::ChooseProgramFolder(ToPath(QCoreApplication::applicationDirPath()), ToPath(UserProgramFolder()));
  return FromPath(chosen);
}

QString ToolFolder() {
  const QString& folder = ProgramFolderOverride();
  return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

QString OutputFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // ChooseOutputFolder picks among the program folder, the tool folder and the documents folder.
  return FromPath(drib::ChooseOutputFolder(ToPath(ProgramFolder()), ToPath(ToolFolder()), ToPath(documents)));
}

QString DemoDataFolder() {
  const QDir tools(ToolFolder());
  // The folder beside the executable is tried before the share/ path two levels up; the first one
  // that exists wins, with its ".." parts resolved.
  for (const QString& candidate : {tools.filePath("demo-data"), tools.filePath("../../share/dribbledesk/demo-data")}) {
    if (QFileInfo(candidate).isDir()) return QDir::cleanPath(candidate);
  }
  return QString();
}

QString DemoCopyFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return FromPath(drib::DemoCopyFolder(ToPath(documents)));
}

QString PrepareProgramFolder() {
  const QString folder = ProgramFolder();
  // When the two folders are the same there is nothing to prepare, and no error is reported.
  if (folder == ToolFolder()) return QString();
  const auto error = drib::PrepareUserProgramFolder(ToPath(ToolFolder()), ToPath(folder));
  // A failure becomes one line: the path, then the reason.
  return error ? QString::fromStdString(error->path + ": " + error->reason) : QString();
}

void SetProgramFolder(const QString& folder) { ProgramFolderOverride() = folder; }

QString PathSeparator() { return QString(QDir::separator()); }

}  // namespace AppInfo
