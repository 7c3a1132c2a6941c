// The editor's own start-up, as the program's main runs it, with the splash
// pause left out: the application, the program folder, the splash, the kit
// sheet, the main window built and shown.
// Usage: startup_editor PROGRAM_FOLDER
#include <QApplication>
#include <memory>

#include "StartUpProbe.h"
#include "shell/AppInfo.h"
#include "shell/StartUp.h"
#include "shell/frmMain.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  QApplication app(argc, argv);
  app.setStyle("Fusion");
  AppInfo::SetProgramFolder(QString::fromLocal8Bit(argv[1]));
  if (!AppInfo::PrepareProgramFolder().isEmpty()) return 3;
  std::unique_ptr<frmMain> window;
  const bool started = StartUp(
      [&window] {
        window = std::make_unique<frmMain>();
        return window.get();
      },
      std::chrono::milliseconds(0));
  if (!started) return 4;
  return startupprobe::ReportWhenShown(window.get());
}
