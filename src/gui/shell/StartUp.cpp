#include "shell/StartUp.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "shell/AppInfo.h"
#include "shell/frmSplash.h"

namespace {
constexpr int kSplashPauseMs = 500;
const QString kKitSheetName = "kitsO.bmp";
const QString kPhotoFolderName = "players";

// Waits while window events keep running, so the splash paints meanwhile.
void Pause(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

void ShowKitSheetMissing(QWidget* parent) {
  const QString text = "File " + kKitSheetName + " didnt found in " + AppInfo::kTitle + " directory." + "\n" +
                       "Copy it there and reopen application.";
  QMessageBox box(QMessageBox::Critical, AppInfo::kTitle, text, QMessageBox::Ok, parent);
  box.exec();
}
}  // namespace

bool StartUp(const MainWindowFactory& createMainWindow) {
  frmSplash splash;
  splash.show();
  splash.activateWindow();
  QCoreApplication::processEvents();
  Pause(kSplashPauseMs);

  const QDir programFolder(AppInfo::ProgramFolder());
  if (!QFileInfo(programFolder.filePath(kKitSheetName)).isFile()) {
    ShowKitSheetMissing(&splash);
    return false;
  }
  // Without the folder the photos simply are not found, so a failure is not
  // worth stopping for.
  programFolder.mkpath(kPhotoFolderName);

  createMainWindow()->show();
  splash.close();
  return true;
}
