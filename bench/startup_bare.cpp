// A bare Qt Widgets program: one empty window of the given size, in the style
// the editor uses, started and shown. The yardstick for the editor's start-up.
// Usage: startup_bare WIDTH HEIGHT
#include <QApplication>
#include <QWidget>

#include "StartUpProbe.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);
  QApplication app(argc, argv);
  app.setStyle("Fusion");
  QWidget window;
  window.setFixedSize(width, height);
  window.show();
  return startupprobe::ReportWhenShown(&window);
}
