#pragma once

// The edits the recovery tests make, in a window of the test or of an editor
// process they start and then kill: typing in two teams, some of it merged.
#include <QComboBox>
#include <QLineEdit>

#include "GridTestSupport.h"
#include "gui/shell/frmMain.h"

namespace recoverytest {

inline void EditTwoTeams(frmMain* window) {
  using guitest::Find;
  gridtest::TypeOver(Find<QLineEdit>(window, "txtCoach"), "NEW COACH");
  guitest::PickInList(Find<QComboBox>(window, "cmbTeams"), 1);
  gridtest::TypeOver(Find<QLineEdit>(window, "txtPlayer_4"), "RENAMED");
  gridtest::TypeOver(Find<QLineEdit>(window, "txtV_6"), "12");
}

}  // namespace recoverytest
