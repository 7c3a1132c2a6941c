// The editor's own start-up, as the program's main runs it: the application,
// the program folder, the splash, the kit sheet, the main window built and
// shown. The splash pause is left out unless "pause" is given.
// Usage: startup_editor PROGRAM_FOLDER [pause]
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <memory>

#include "MessageAnswer.h"
#include "StartUpProbe.h"
#include "gui/common/AppInfo.h"
#include "gui/common/EditorStyle.h"
#include "gui/shell/StartUp.h"
#include "gui/shell/frmMain.h"

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 3 && std::strcmp(argv[2], "pause") == 0)) return 2;
  QApplication app(argc, argv);
  app.setStyle(new EditorStyle);
  AppInfo::SetProgramFolder(QString::fromLocal8Bit(argv[1]));
  if (!AppInfo::PrepareProgramFolder().isEmpty()) return 3;
  // A refusal (a kit sheet missing or damaged) is answered and ends the
  // probe with a failure, rather than waiting for a user.
  benchsupport::MessageAnswer answer;
  std::unique_ptr<frmMain> window;
  const bool started = StartUp(
      [&window] {
        window = std::make_unique<frmMain>();
        return window.get();
      },
      argc == 3 ? kSplashPause : std::chrono::milliseconds(0));
  if (!started) {
    std::fprintf(stderr, "%s\n", qPrintable(answer.TakeSeen().join('\n')));
    return 4;
  }
  return startupprobe::ReportWhenShown(window.get());
}
