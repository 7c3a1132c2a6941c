// The window while no team file is open: nothing of a discarded team stays on
// show, the team's controls take no typing, and the commands that need an
// open file are disabled.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "gui/common/AppInfo.h"
#include "gui/editing/KitPanel.h"
#include "gui/shell/frmMain.h"

void frmMain::ShowNoTeamFile() {
  // Blocked: the editing handlers have no team to write to.
  std::vector<QWidget*> cleared;
  for (QLineEdit* box : {txtTeam, txtCoach, txtUefa, txtTN, txtTeamNo}) cleared.push_back(box);
  cleared.push_back(cmbDiv);
  for (const GridRow& row : rows_) {
    for (QWidget* control : std::initializer_list<QWidget*>{row.txtNum, row.txtPlayer, row.cmbPst, row.cmbNat,
                                                            row.cmbVal, row.txtVal, row.txt3B, row.cmbClass})
      if (control) cleared.push_back(control);
    for (QLineEdit* skill : row.skills) cleared.push_back(skill);
  }
  for (QWidget* control : cleared) {
    const QSignalBlocker blocker(control);
    if (auto* box = qobject_cast<QLineEdit*>(control)) box->clear();
    if (auto* list = qobject_cast<QComboBox*>(control)) list->setCurrentIndex(-1);
  }
  for (const GridRow& row : rows_) {
    row.picFace->clear();
    row.picStar->clear();
  }
  for (QLabel* count : lblDiv) count->clear();
  picPower->clear();
  picLogo->clear();
  kits_->ShowNoKits();
  setWindowTitle(AppInfo::kTitle);
  ShowFileCommands();
}

void frmMain::ShowFileCommands() {
  const bool open = !sourcePath_.isEmpty();
  for (QWidget* button : {static_cast<QWidget*>(cmdLoadIndex), static_cast<QWidget*>(cmdSave)}) button->setEnabled(open);
  for (QAction* command : {mnuSave, mnuSaveAs, mnuImport}) command->setEnabled(open);
  for (QWidget* control : {static_cast<QWidget*>(txtTeam), static_cast<QWidget*>(txtCoach), static_cast<QWidget*>(cmbDiv)})
    control->setEnabled(open);
  // Each row's strip: the row's own disabled boxes stay disabled when it is enabled.
  for (const GridRow& row : rows_) row.txtNum->parentWidget()->setEnabled(open);
  kits_->SetEnabled(open);
}
