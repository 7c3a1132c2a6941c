#pragma once

// Saves a picture of a window into $DRIB_SCREENSHOT_DIR when it is set, so the
// windows can be looked at after a run under a real display server.
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace guitest {

inline bool ScreenshotAsked() { return !qEnvironmentVariableIsEmpty("DRIB_SCREENSHOT_DIR"); }

inline void SaveScreenshotIfAsked(QWidget* window, const QString& name) {
  const QString folder = qEnvironmentVariable("DRIB_SCREENSHOT_DIR");
  if (!folder.isEmpty()) window->grab().save(QDir(folder).filePath(name + ".png"));
}

// The whole screen, for windows over other windows (a dialog over its window).
inline void SaveScreenIfAsked(const QString& name) {
  const QString folder = qEnvironmentVariable("DRIB_SCREENSHOT_DIR");
  if (folder.isEmpty()) return;
  if (QScreen* screen = QGuiApplication::primaryScreen())
    screen->grabWindow(0).save(QDir(folder).filePath(name + ".png"));
}

}  // namespace guitest
