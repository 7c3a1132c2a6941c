// A bare Qt Widgets program: one empty window of the given size, in Fusion
// (the style the editor's own is built on), started and shown. The yardstick for the editor's start-up.
// With "text", the window holds one line of text: what it costs to show any
// text at all (the font database is read on first use).
// Usage: startup_bare WIDTH HEIGHT [text]
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "StartUpProbe.h"

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 4 && std::strcmp(argv[3], "text") == 0)) return 2;
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);
  QApplication app(argc, argv);
  app.setStyle("Fusion");
  QWidget window;
  window.setFixedSize(width, height);
  if (argc == 4) (new QLabel("Dribbledesk", &window))->move(8, 8);
  window.show();
  return startupprobe::ReportWhenShown(&window);
}
