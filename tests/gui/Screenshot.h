#pragma once

// Saves a picture of a window into $DRIB_SCREENSHOT_DIR when it is set, so the
// windows can be looked at after a run under a real display server.
#include <QDir>
#include <QWidget>

namespace guitest {

inline void SaveScreenshotIfAsked(QWidget* window, const QString& name) {
  const QString folder = qEnvironmentVariable("DRIB_SCREENSHOT_DIR");
  if (!folder.isEmpty()) window->grab().save(QDir(folder).filePath(name + ".png"));
}

}  // namespace guitest
