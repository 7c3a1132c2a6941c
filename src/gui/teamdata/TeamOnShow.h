#pragma once

#include <QString>

#include "core/teamdata/PlayerRecord.h"
#include "core/teamdata/TeamFile.h"
#include "gui/common/GameFiles.h"

class TeamEdits;

// What the commands and windows that work on the open team file need of the
// window showing it: the file and the team on show, the row a menu was opened
// on, showing a row as the user would enter it, and the edit door. Every
// change of the team file they make runs inside a UserEdit of edits(), so
// that it becomes one undoable step.
class TeamOnShow : public GameFiles {
 public:
  // The open file and where it came from.
  virtual const drib::TeamFile& teamFile() const = 0;
  virtual drib::TeamFile& mutableTeamFile() = 0;
  virtual const QString& sourcePath() const = 0;
  virtual bool teamFileLoaded() const = 0;
  virtual TeamEdits* edits() const = 0;

  // The country and the team chosen in the lists.
  virtual bool CountryChosen() const = 0;
  virtual QString ChosenCountry() const = 0;
  virtual int CountryNumberShown() const = 0;
  virtual bool TeamChosen() const = 0;
  virtual int currentTeamIndex() const = 0;
  // The team on show; none while no team is.
  virtual drib::TeamRecord* CurrentTeam() = 0;
  // The grid row whose face was last right-clicked.
  virtual int menuRow() const = 0;

  virtual void ShowTeam(int index) = 0;
  // The team list filled again with the teams' names; the selection is kept,
  // or there is none.
  virtual void ListTeamNames(bool keepSelection) = 0;
  // Shows row r from `player` as showing a team does, but with the handlers
  // storing what they show, as when the user enters it.
  virtual void ShowPlayerRow(int r, drib::PlayerRecord player) = 0;
  // Sets a row's number, name, nationality and position as a user enters them.
  virtual void EnterPlayerRow(int r, const QString& number, const QString& name, int nationality, int position) = 0;
  struct ShownRow {
    QString number, name, position, nationality;
  };
  virtual ShownRow RowShown(int r) const = 0;
  virtual QString TeamNameShown() const = 0;
  virtual QString CoachShown() const = 0;
  // Tells the user that a command wrote a file, with a way to open it.
  virtual void ShowWritten(const QString& path) = 0;

 protected:
  ~TeamOnShow() = default;
};
