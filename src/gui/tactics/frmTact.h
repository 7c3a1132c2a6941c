#pragma once

#include <QDialog>
#include <array>

#include "core/tactics/FormationTable.h"
#include "core/teamdata/TeamRecord.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// "Team Index": the team's formation and line-up. Every choice is written
// into the team at once; closing keeps everything and drops a half-made
// exchange.
class frmTact : public QDialog {
  Q_OBJECT
 public:
  frmTact(drib::TeamRecord& team, QWidget* owner);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The places listed again, the cursor on `current` (none: -1).
  void FillPlaces(int current = -1);
  int SelectedRow() const;
  void RedrawPitch();
  void ChoosePlace(int place);
  void ChooseFormation(int index);

  drib::TeamRecord& team_;
  drib::LineupExchange exchange_;
  QListWidget* lstIndex = nullptr;
  QComboBox* cmbTact = nullptr;
  QLabel* picPitch = nullptr;
  std::array<QLabel*, drib::kPitchMarkCount> lblP{};
  int rowBeforePress_ = -1;
};

class TeamOnShow;

// Opens the Team Index dialog for the team on show from the TACTICS button.
void AttachTeamIndex(TeamOnShow* window, QPushButton* cmdLoadIndex);
