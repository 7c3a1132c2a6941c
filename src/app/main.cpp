#include <QApplication>

#include "shell/frmMain.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  frmMain window;
  window.show();
  return app.exec();
}
