#include "shell/frmMain.h"

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmMain");
  setWindowTitle("Dribbledesk");
}
