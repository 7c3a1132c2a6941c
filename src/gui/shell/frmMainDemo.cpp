// The demo data: the installed folder is not the user's to write, so choosing
// it opens the user's own copy in the documents, made on first use.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QUrl>

#include "core/shell/DemoCopy.h"
#include "gui/common/AppInfo.h"
#include "gui/common/TextConvert.h"
#include "gui/shell/frmMain.h"

namespace {
QString CleanFolder(const QString& path) { return QDir::cleanPath(QDir::fromNativeSeparators(path)); }
}  // namespace

QString frmMain::WorkingFolderOf(const QString& chosen) {
  const QString demo = AppInfo::DemoDataFolder();
  // Both paths are cleaned and given forward slashes before comparing, so "C:\Demo\" matches
  // "C:/Demo"; any other folder comes back unchanged.
  if (demo.isEmpty() || CleanFolder(chosen) != CleanFolder(demo)) return chosen;
  const QString copy = AppInfo::DemoCopyFolder();
  const drib::Expected<drib::DemoCopyMade> made = drib::CopyDemoDataOnce(ToPath(demo), ToPath(copy));
  if (!made) {
    ShowFileError("Could not copy the demo data to", copy,
                  QString::fromStdString(made.error().reason) + "\nThe demo data can be looked at but not saved.");
    // The empty result makes OpenDataFolder keep the previous data folder.
    return QString();
  }
  const QString shown = QDir::toNativeSeparators(copy);
  // The link target is URL-encoded and the shown path HTML-escaped, so a path holding & or < reads
  // as written.
  lblWritten->setText(QString("%1 <a href=\"%2\">%3</a>")
                          .arg(made.value().copiedNow ? "Demo data copied to" : "Demo data:",
                               QUrl::fromLocalFile(copy).toString(QUrl::FullyEncoded).toHtmlEscaped(),
                               shown.toHtmlEscaped()));
  lblWritten->setToolTip(shown + "\nYour own copy of the demo data: edits are saved there.");
  // Ends in a separator, as dataFolderPath requires.
  return QDir::toNativeSeparators(copy) + AppInfo::PathSeparator();
}

QString frmMain::DialogStartFolder() const {
  // Empty when no folder is set or it is no longer a directory, so the file dialog falls back to
  // its own start.
  if (dataFolderPath.isEmpty()) return QString();
  const QString folder = CleanFolder(dataFolderPath);
  return QFileInfo(folder).isDir() ? folder : QString();
}
