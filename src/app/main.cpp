#include <QApplication>
#include <memory>

#include "shell/StartUp.h"
#include "shell/frmMain.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setStyle("Fusion");
  std::unique_ptr<frmMain> window;
  if (!StartUp([&window] {
        window = std::make_unique<frmMain>();
        return window.get();
      }))
    return 1;
  return app.exec();
}
