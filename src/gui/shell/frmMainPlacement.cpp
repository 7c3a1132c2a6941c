// The main window's size and place on the screen: grown with the user's
// font, scrolled when larger than the screen, its frame kept on the screen.
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

#include "gui/common/FontScaling.h"
#include "gui/shell/frmMain.h"

// A window grown taller (or wider) than the screen keeps its menu bar and
// status bar on the screen: its client area scrolls instead.
void frmMain::FitToUserFont() {
  QWidget* client = centralWidget();
  ScaleToUserFont(client);
  const QSize whole = sizeHint();
  const QRect screenArea = screen()->availableGeometry();
  // The title bar and the border the window manager adds lie outside the
  // window; they are not known before it is shown.
  const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
  constexpr int kBorders = 2 * 4;  // window managers draw borders of up to 4 pixels
  const QSize room(screenArea.width() - kBorders, screenArea.height() - titleBar - kBorders);
  if (whole.height() <= room.height() && whole.width() <= room.width()) {
    setFixedSize(whole);
  } else {
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName("scrClient");
    scroller->setFrameShape(QFrame::NoFrame);
    takeCentralWidget();
    scroller->setWidget(client);
    setCentralWidget(scroller);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller);
    setFixedSize(std::min(whole.width() + bar, room.width()), std::min(whole.height() + bar, room.height()));
  }
  const QPoint centred = screenArea.center() - rect().center();
  // The frame, title bar included, starts on the screen.
  move(std::max(centred.x(), screenArea.left()), std::max(centred.y(), screenArea.top()));
}

void frmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  KeepFrameOnScreen();
}

// The frame is estimated when the window is sized; on Windows the system
// knows it once the window is shown and may place the window lower, with
// its bottom below the screen.
void frmMain::KeepFrameOnScreen() {
  const QScreen* shownOn = screen();
  if (!shownOn) return;
  const QRect frame = frameGeometry();
  const QRect area = shownOn->availableGeometry();
  const QPoint onScreen(std::clamp(frame.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())),
                        std::clamp(frame.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
  if (onScreen != frame.topLeft()) move(onScreen);
}
