// The panels of the main window that edit kits, faces and skills, and the
// team rating.
#include <QComboBox>
#include <QLineEdit>

#include "gui/editing/FaceColumn.h"
#include "gui/editing/KitPanel.h"
#include "gui/editing/RatingPicture.h"
#include "gui/editing/SkillBoxes.h"
#include "gui/shell/frmMain.h"
#include "gui/teamdata/TeamEdits.h"
#include "gui/valuation/CalculatorColumn.h"

// Each panel gets `editableTeam`, which yields no team until a team file is loaded, so the panels'
// handlers have nothing to write to while no file is open. The face column reads a row's position
// index and player name through lambdas at the moment of the call, so it always sees what the
// row's controls show then.
void frmMain::CreateEditingPanels() {
  const auto editableTeam = [this] { return teamFileLoaded_ ? CurrentTeam() : nullptr; };
  kits_ = new KitPanel(centralWidget(), editableTeam, edits_);

  std::array<QLabel*, kRows> facePictures{};
  std::array<CalculatorColumn::Row, kRows> calculatorRows{};
  for (std::size_t r = 0; r < kRows; ++r) {
    const GridRow& row = rows_[r];
    facePictures[r] = row.picFace;
    calculatorRows[r] = {row.skills, row.cmbPst, row.cmbClass, row.cmdCalc, row.txt3B};
  }
  faces_ = new FaceColumn(this, facePictures, rowFaces_, menuRow_,
                          {editableTeam,
                           [this](int r) { return rows_[static_cast<std::size_t>(r)].cmbPst->currentIndex(); },
                           mnuPlayers, edits_,
                           [this](int r) { return rows_[static_cast<std::size_t>(r)].txtPlayer->text(); }});
  // Only line edits that are already children of the window get the filter; a box created after
  // this call keeps its own Undo and Redo keys.
  edits_->TakeUndoKeysFrom(this);
  calculator_ = new CalculatorColumn(this, calculatorRows, {editableTeam, [this] { return defenderMidfield_; }, edits_});
}

// The rating is drawn from the skill text the boxes show, not from the stored team, so typed but
// unstored digits count.
void frmMain::DrawTeamRating() {
  std::array<drib::SevenSkills, kRows> shown{};
  for (std::size_t r = 0; r < kRows; ++r) shown[r] = ShownSkills(rows_[r].skills);
  ::DrawTeamRating(picPower, shown);
}
