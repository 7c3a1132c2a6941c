// The editor as a process of its own for the recovery tests: opens a team
// file, makes the edits of RecoveryEdits.h through its window, says so on
// its standard output, and runs on until it is ended. The window closes at
// the system's request as the editor's does. With "asking", it then starts
// to close, and says "asking" once the save question is on show.
//   recovery_child PROGRAM_FOLDER TEAM_FILE [asking]
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <cstdio>

#include "RecoveryEdits.h"
#include "gui/common/AppInfo.h"
#include "gui/shell/SystemClose.h"

namespace {

// Says "asking" on the standard output when a message box comes on show.
class ShowingSays : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched)) {
      std::puts("asking");
      std::fflush(stdout);
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 4 && std::string(argv[3]) == "asking")) {
    std::fputs("usage: recovery_child PROGRAM_FOLDER TEAM_FILE [asking]\n", stderr);
    return 2;
  }
  QApplication app(argc, argv);
  AppInfo::SetProgramFolder(QString::fromLocal8Bit(argv[1]));
  frmMain window;
  window.show();
  CloseOnSystemRequest(&window);
  window.LoadTeamFile(QString::fromLocal8Bit(argv[2]), false);
  recoverytest::EditTwoTeams(&window);
  std::puts("edited");
  std::fflush(stdout);
  ShowingSays asking;
  if (argc == 4) {
    app.installEventFilter(&asking);
    QTimer::singleShot(0, &window, &QWidget::close);
  }
  return app.exec();
}
