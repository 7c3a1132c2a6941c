#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/shell/CommandLine.h"
#include "gui/common/AppInfo.h"
#include "gui/common/EditorStyle.h"
#include "gui/shell/StartUp.h"
#include "gui/shell/SystemClose.h"
#include "gui/shell/frmMain.h"

int main(int argc, char** argv) {
  // Before any window: --version and --help work without a display.
  const drib::CommandLineAnswer answer =
      drib::AnswerCommandLine(std::vector<std::string>(argv + 1, argv + argc), DRIB_VERSION);
  if (answer.exitNow) {
    std::fputs(answer.output.c_str(), stdout);
    return answer.exitCode;
  }

  QApplication app(argc, argv);
  // Qt has taken its own options (-platform, -style, ...) out of the arguments.
  std::vector<std::string> leftOver;
  for (const QString& argument : app.arguments().mid(1)) leftOver.push_back(argument.toStdString());
  if (const drib::CommandLineAnswer refusal = drib::AnswerLeftOverArguments(leftOver); refusal.exitNow) {
    std::fputs(refusal.output.c_str(), stderr);
    return refusal.exitCode;
  }
  QGuiApplication::setDesktopFileName(AppInfo::kDesktopId);
  app.setStyle(new EditorStyle);
  if (const QString failure = AppInfo::PrepareProgramFolder(); !failure.isEmpty()) {
    QMessageBox::critical(nullptr, AppInfo::kTitle, "Cannot make the program folder:\n" + failure);
    return 1;
  }
  std::unique_ptr<frmMain> window;
  if (!StartUp([&window] {
        window = std::make_unique<frmMain>();
        return window.get();
      }))
    return 1;
  CloseOnSystemRequest(window.get());
  // Once the window is on show, one question after the other: the edits a
  // run that ended unsaved left behind, then the Amiga files it left unpacked.
  QTimer::singleShot(0, window.get(), [&window] {
    window->OfferRecovery();
    window->OfferLeftOverUnpacks();
  });
  return app.exec();
}
