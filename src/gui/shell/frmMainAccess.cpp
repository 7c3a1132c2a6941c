// What the commands of the other panels and windows reach of the main window.
#include <QComboBox>
#include <QLineEdit>

#include "gui/common/AppInfo.h"
#include "gui/common/Controls.h"
#include "gui/common/TextConvert.h"
#include "gui/shell/frmMain.h"

// An index of -1 means nothing is chosen, which is how FillLists and ReadDataFolder leave the
// list.
bool frmMain::CountryChosen() const { return cmbNTEAMS->currentIndex() >= 0; }

QString frmMain::ChosenCountry() const { return CountryChosen() ? cmbNTEAMS->currentText() : QString(); }

bool frmMain::TeamChosen() const { return cmbTeams->currentIndex() >= 0; }

// Text that is not a number converts to 0.
int frmMain::CountryNumberShown() const { return txtTeamNo->text().toInt(); }

void frmMain::ListTeamNames(bool keepSelection) {
  // Blocking the list's signals keeps the rewrite below from reporting selection changes.
  const QSignalBlocker blocker(cmbTeams);
  const int selected = keepSelection ? cmbTeams->currentIndex() : -1;
  const int count = static_cast<int>(teamFile_.teams.size());
  while (cmbTeams->count() > count) cmbTeams->removeItem(cmbTeams->count() - 1);
  for (int i = 0; i < count; ++i) {
    const QString name = FromCodePage(teamFile_.teams[static_cast<std::size_t>(i)].teamName());
    if (i < cmbTeams->count())
      cmbTeams->setItemText(i, name);
    else
      cmbTeams->addItem(name);
  }
  // A kept selection past the new count falls to -1: a selection of 4 with 3 teams leaves nothing
  // chosen.
  cmbTeams->setCurrentIndex(selected < count ? selected : -1);
}

// The team list and the caption follow the name as it is typed.
void frmMain::FollowTeamName() {
  // Skipped while the grid fills, with no team on show, or when the list's selection is not that
  // team, so another entry is never renamed.
  if (gridFilling_ || !CurrentTeam() || cmbTeams->currentIndex() != currentTeamIndex_) return;
  {
    const QSignalBlocker blocker(cmbTeams);
    cmbTeams->setItemText(currentTeamIndex_, FromCodePage(CurrentTeam()->teamName()));
  }
  setWindowTitle(QString("%1  Current Team : %2").arg(AppInfo::kTitle, txtTeam->text()));
}

void frmMain::EnterPlayerRow(int r, const QString& number, const QString& name, int nationality, int position) {
  if (r < 0 || r >= kRows) return;
  const GridRow& row = rows_[static_cast<std::size_t>(r)];
  SetBoxText(row.txtNum, number);
  SetBoxText(row.txtPlayer, name);
  SelectListIndex(row.cmbNat, nationality);
  SelectListIndex(row.cmbPst, position);
}

frmMain::ShownRow frmMain::RowShown(int r) const {
  if (r < 0 || r >= kRows) return {};
  const GridRow& row = rows_[static_cast<std::size_t>(r)];
  return {row.txtNum->text(), row.txtPlayer->text(), row.cmbPst->currentText(), row.cmbNat->currentText()};
}

QString frmMain::TeamNameShown() const { return txtTeam->text(); }

QString frmMain::CoachShown() const { return txtCoach->text(); }
