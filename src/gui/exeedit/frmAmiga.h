#pragma once

#include "exeedit/LeagueSettingsWindow.h"

class QListWidget;

// The Amiga executable's league settings, with a comparison of each country's
// division sizes against its team file.
class frmAmiga : public LeagueSettingsWindow {
  Q_OBJECT
 public:
  frmAmiga(QWidget* mainWindow, drib::exe::ExecutableFile file, QString dataFolder);

 private:
  void Compare();

  QString dataFolder_;
  QListWidget* List1 = nullptr;
  QListWidget* List2 = nullptr;
  QPushButton* Command1 = nullptr;
};
