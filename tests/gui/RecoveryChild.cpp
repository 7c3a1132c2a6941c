// The editor as a process of its own for the recovery tests: opens a team
// file, makes the edits of RecoveryEdits.h through its window, says so on
// its standard output, and runs on until it is ended. The window closes at
// the system's request as the editor's does.
//   recovery_child PROGRAM_FOLDER TEAM_FILE
#include <QApplication>
#include <cstdio>

#include "RecoveryEdits.h"
#include "shell/AppInfo.h"
#include "shell/SystemClose.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: recovery_child PROGRAM_FOLDER TEAM_FILE\n", stderr);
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
  return app.exec();
}
