#pragma once

// What the two start-up probes share: how a probe tells the benchmark that its
// window is on show. The window counts as shown once its first paint has run
// (offscreen, that paint also fills the backing store), so both probes stop the
// clock at the same point.
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

namespace startupprobe {

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* window) : window_(window) { window->installEventFilter(this); }
  bool painted() const { return painted_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Paint) painted_ = true;
    return false;
  }

 private:
  QWidget* window_;
  bool painted_ = false;
};

// Lets events run until `window` (already shown) has painted, then writes one
// line "shown WIDTH HEIGHT" to standard output: the benchmark times the
// process from its start to that line. The whole window is painted in the
// one pass that paints its top level, so the line comes after every control.
inline int ReportWhenShown(QWidget* window) {
  FirstPaint paint(window);
  while (!paint.painted()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  std::printf("shown %d %d\n", window->width(), window->height());
  std::fflush(stdout);
  return 0;
}

}  // namespace startupprobe
