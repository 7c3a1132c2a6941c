#pragma once

#include "gui/exeedit/LeagueSettingsWindow.h"

class QListWidget;
class WorkProgress;

// The Amiga executable's league settings, with a comparison of each country's
// division sizes against its team file.
class frmAmiga : public LeagueSettingsWindow {
  Q_OBJECT
 public:
  frmAmiga(QWidget* mainWindow, drib::exe::ExecutableFile file, QString dataFolder);

 private:
  void Compare();
  // Fills the lists row by row; false when it stopped before the end.
  bool CompareRows(WorkProgress& progress);

  QString dataFolder_;
  bool comparing_ = false;
  QListWidget* List1 = nullptr;
  QListWidget* List2 = nullptr;
  QPushButton* Command1 = nullptr;
};
