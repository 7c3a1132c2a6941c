#pragma once

#include "gui/exeedit/LeagueSettingsWindow.h"

// The PC executable's league settings, with the career's starting season.
class frmTeams : public LeagueSettingsWindow {
  Q_OBJECT
 public:
  frmTeams(QWidget* mainWindow, drib::exe::ExecutableFile file);

 private:
  void WriteSeason();

  QLineEdit* txtS1 = nullptr;
  QLineEdit* txtS2 = nullptr;
  QPushButton* cmdSeason = nullptr;
};
