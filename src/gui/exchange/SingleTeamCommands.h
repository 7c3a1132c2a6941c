#pragma once

#include <QObject>
#include <QPointer>

class TeamOnShow;

// Export Team, Import Team and Extract League To Single Files.
class SingleTeamCommands : public QObject {
  Q_OBJECT
 public:
  explicit SingleTeamCommands(TeamOnShow* window);

  void ExportTeam();
  void ImportTeam();
  void ExtractLeague();

 private:
  bool TeamSelected() const;

  TeamOnShow* window_;
  bool extracting_ = false;
};
