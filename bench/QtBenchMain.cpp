// The main of the benchmarks that drive windows: an application, offscreen, in
// the program's style, around the benchmarks.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "gui/common/EditorStyle.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  app.setStyle(new EditorStyle);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
