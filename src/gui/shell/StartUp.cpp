#include "gui/shell/StartUp.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <thread>

#include "gui/common/AppInfo.h"
#include "gui/editing/KitSheetStore.h"
#include "gui/shell/frmSplash.h"

namespace {
const QString kKitSheetName = KitSheetStore::kFileName;
const QString kPhotoFolderName = "players";

// Lets window events run until `end`. The event loop's timers wake up a
// millisecond or two late, so the loop stops a little early and the rest of
// the time is slept, to end on time.
void RunEventsUntil(const QDeadlineTimer& end) {
  constexpr qint64 kSleptMilliseconds = 3;
  QEventLoop loop;
  QTimer::singleShot(std::chrono::milliseconds(std::max<qint64>(0, end.remainingTime() - kSleptMilliseconds)),
                     Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
  std::this_thread::sleep_for(std::chrono::nanoseconds(std::max<qint64>(0, end.remainingTimeNSecs())));
}

// Does, while the window is still hidden, the work its first showing would
// otherwise wait for: drawing it once off screen loads the fonts, glyphs and
// style pixmaps its first real paint needs, and Qt makes each control's
// accessibility interface when the control is first shown.
void PrepareFirstShow(QWidget* window) {
  window->grab();
  for (QWidget* control : window->findChildren<QWidget*>()) QAccessible::queryAccessibleInterface(control);
}

// Watches a window from before it is shown, to wait for its first paint.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* window) : window_(window) { window->installEventFilter(this); }

  // Lets window events run until the window has painted, or until `end`.
  void Wait(const QDeadlineTimer& end) {
    if (painted_) return;
    QEventLoop loop;
    waiting_ = &loop;
    QTimer::singleShot(std::chrono::milliseconds(std::max<qint64>(0, end.remainingTime())), &loop, &QEventLoop::quit);
    loop.exec();
    waiting_ = nullptr;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Paint) {
      painted_ = true;
      // After the paint, which draws the whole window.
      if (waiting_) QMetaObject::invokeMethod(waiting_, &QEventLoop::quit, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWidget* window_;
  bool painted_ = false;
  QEventLoop* waiting_ = nullptr;
};

QString KitSheetMissing() {
  return "File " + kKitSheetName + " didnt found in " + AppInfo::kTitle + " directory." + "\n" +
         "Copy it there and reopen application.";
}

QString KitSheetUnusable(const QString& reason) {
  return "File " + kKitSheetName + " in " + AppInfo::kTitle + " directory cannot be used:\n" + reason + "\n" +
         "Replace it and reopen application.";
}

// Checks the side files of the program folder and makes the players folder;
// the message that ends the program when they cannot be used, else nothing.
std::optional<QString> PrepareSideFiles() {
  const QDir programFolder(AppInfo::ProgramFolder());
  if (!QFileInfo(programFolder.filePath(kKitSheetName)).isFile()) return KitSheetMissing();
  // The sheet is read now, once for the run, so a damaged one stops the
  // program here rather than leaving the kits undrawn.
  if (const std::optional<QString> reason = KitSheetStore::Load()) return KitSheetUnusable(*reason);
  // Without the folder the photos simply are not found, so a failure is not
  // worth stopping for.
  programFolder.mkpath(kPhotoFolderName);
  return std::nullopt;
}
}  // namespace

bool StartUp(const MainWindowFactory& createMainWindow, std::chrono::milliseconds splashPause) {
  frmSplash splash;
  FirstPaint splashPaint(&splash);
  splash.show();
  splash.activateWindow();
  QCoreApplication::processEvents();
  const QDeadlineTimer pauseEnd(splashPause);
  splashPaint.Wait(pauseEnd);

  // Once the splash is on screen the checks run; a refusal is said when the
  // pause is over. With the side files in order the main window is built
  // during the pause, behind the splash, so that only showing it is left for
  // after the pause.
  const std::optional<QString> refusal = PrepareSideFiles();
  QWidget* window = refusal ? nullptr : createMainWindow();
  if (window) PrepareFirstShow(window);
  RunEventsUntil(pauseEnd);

  if (refusal) {
    QMessageBox box(QMessageBox::Critical, AppInfo::kTitle, *refusal, QMessageBox::Ok, &splash);
    box.exec();
    return false;
  }
  window->show();
  splash.close();
  return true;
}
