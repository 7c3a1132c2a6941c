#include "shell/StartUp.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "editing/KitSheetStore.h"
#include "shell/AppInfo.h"
#include "shell/frmSplash.h"

namespace {
const QString kKitSheetName = KitSheetStore::kFileName;
const QString kPhotoFolderName = "players";

// Waits while window events keep running, so the splash paints meanwhile.
void Pause(std::chrono::milliseconds duration) {
  QEventLoop loop;
  QTimer::singleShot(duration, &loop, &QEventLoop::quit);
  loop.exec();
}

void ShowKitSheetMissing(QWidget* parent) {
  const QString text = "File " + kKitSheetName + " didnt found in " + AppInfo::kTitle + " directory." + "\n" +
                       "Copy it there and reopen application.";
  QMessageBox box(QMessageBox::Critical, AppInfo::kTitle, text, QMessageBox::Ok, parent);
  box.exec();
}

void ShowKitSheetUnusable(QWidget* parent, const QString& reason) {
  const QString text = "File " + kKitSheetName + " in " + AppInfo::kTitle + " directory cannot be used:\n" + reason +
                       "\n" + "Replace it and reopen application.";
  QMessageBox box(QMessageBox::Critical, AppInfo::kTitle, text, QMessageBox::Ok, parent);
  box.exec();
}
}  // namespace

bool StartUp(const MainWindowFactory& createMainWindow, std::chrono::milliseconds splashPause) {
  frmSplash splash;
  splash.show();
  splash.activateWindow();
  QCoreApplication::processEvents();
  Pause(splashPause);

  const QDir programFolder(AppInfo::ProgramFolder());
  if (!QFileInfo(programFolder.filePath(kKitSheetName)).isFile()) {
    ShowKitSheetMissing(&splash);
    return false;
  }
  // The sheet is read now, once for the run, so a damaged one stops the
  // program here rather than leaving the kits undrawn.
  if (const std::optional<QString> reason = KitSheetStore::Load()) {
    ShowKitSheetUnusable(&splash, *reason);
    return false;
  }
  // Without the folder the photos simply are not found, so a failure is not
  // worth stopping for.
  programFolder.mkpath(kPhotoFolderName);

  createMainWindow()->show();
  splash.close();
  return true;
}
