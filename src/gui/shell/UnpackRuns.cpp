/*
 * Runs the packer as watched child processes. Start launches it in a folder and notes the folders
 * to pack again. Finished turns a failed exit into a message built from pp's standard error.
 * CloseDown kills and waits for unpacks still running, then starts a detached pack of each noted
 * folder.
 */
#include "shell/UnpackRuns.h"

#include <QDir>
#include <QProcess>
#include <QWidget>

#include "shell/Packer.h"
#include "shell/ReportBox.h"

namespace {
// How long the close-down waits for a stopped unpack to end.
constexpr int kStopWaitMs = 10000;

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }
}  // namespace

UnpackRuns::UnpackRuns(QWidget* owner) : QObject(owner), owner_(owner) {}

bool UnpackRuns::Start(const QStringList& arguments, const QString& folder, bool packAtClose) {
  auto* run = new QProcess(this);
  run->setWorkingDirectory(folder);
  run->setStandardOutputFile(QProcess::nullDevice());
  run->start(PackerPath(), arguments);
  // Blocks until pp has started or failed, at most Qt's default of 30 seconds; on failure the
  // process is deleted and the folder is not noted.
  if (!run->waitForStarted()) {
    Report(QString("The packer \"%1\" could not be started: %2.\nNothing was unpacked.")
               .arg(Native(PackerPath()), run->errorString()),
           {});
    delete run;
    return false;
  }
  running_.append(run);
  if (packAtClose && !foldersToPack_.contains(folder)) foldersToPack_.append(folder);
  // The lambda captures run and folder, so Finished knows which entry to drop from running_ and
  // which folder to name.
  connect(run, &QProcess::finished, this, [this, run, folder] { Finished(run, folder); });
  return true;
}

void UnpackRuns::Finished(QProcess* run, const QString& folder) {
  running_.removeOne(run);
  // deleteLater keeps run usable for the rest of this method.
  run->deleteLater();
  const QStringList errors =
      QString::fromLocal8Bit(run->readAllStandardError()).split('\n', Qt::SkipEmptyParts);
  if (run->exitStatus() == QProcess::NormalExit && run->exitCode() == 0) return;
  if (errors.isEmpty()) {
    Report(QString("Unpacking the files in \"%1\" failed: the packer stopped without giving a reason.")
               .arg(Native(folder)),
           {});
    return;
  }
  QString first = errors.first();
  // E.g. "pp: a.dat: bad header" shows as "a.dat: bad header"; with three error lines the text
  // adds "And 2 more" and the details list all three.
  if (first.startsWith("pp: ")) first.remove(0, 4);
  QString text = QString("Not every file in \"%1\" could be unpacked.\n%2").arg(Native(folder), first);
  if (errors.size() > 1) text += QString("\nAnd %1 more: see the details.").arg(errors.size() - 1);
  text += "\nThe files named are left as they were.";
  Report(text, errors.size() > 1 ? errors : QStringList());
}

// Shown without waiting in an event loop of its own: the window may close meanwhile.
void UnpackRuns::Report(const QString& text, const QStringList& details) {
  QMessageBox* box = MakeReportBox(owner_, QMessageBox::Critical, text, details);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void UnpackRuns::CloseDown() {
  for (QProcess* run : running_) {
    // Disconnected first, so a killed run raises no failure message during close.
    run->disconnect(this);
    run->kill();  // pp replaces each file whole or not at all, so it may be stopped anywhere
    run->waitForFinished(kStopWaitMs);
  }
  running_.clear();
  for (const QString& folder : foldersToPack_) StartPacker({"p", "*.*"}, folder);
}
