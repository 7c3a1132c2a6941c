#pragma once

#include <QObject>
#include <QPointer>

class frmMain;

// Export Team, Import Team and Extract League To Single Files.
class SingleTeamCommands : public QObject {
  Q_OBJECT
 public:
  explicit SingleTeamCommands(frmMain* window);

  void ExportTeam();
  void ImportTeam();
  void ExtractLeague();

 private:
  bool TeamSelected() const;

  frmMain* window_;
  bool extracting_ = false;
};
