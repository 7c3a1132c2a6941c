// Showing a team file and a team. Setting the controls runs their handlers
// (the grid editor), which store what the controls show into the team.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "core/teamdata/PositionFace.h"
#include "core/teamdata/ReferenceTables.h"
#include "core/valuation/PriceTable.h"
#include "core/valuation/ShownValue.h"
#include "gui/common/AppInfo.h"
#include "gui/common/Controls.h"
#include "gui/common/TextConvert.h"
#include "gui/editing/FaceColumn.h"
#include "gui/editing/KitPanel.h"
#include "gui/editing/ValueCells.h"
#include "gui/shell/LogoBox.h"
#include "gui/shell/frmMain.h"
#include "gui/teamdata/TeamEdits.h"
#include "gui/valuation/CalculatorColumn.h"

namespace {

// The index to select for a stored byte, or none when the list has no such entry.
int ListIndexOf(int stored, int entries) { return stored < entries ? stored : -1; }

}  // namespace

void frmMain::DrawFace(int r) { faces_->DrawFace(r); }

void frmMain::ShowTeamFile() {
  if (!teamFile_.teams.empty()) txtTeamNo->setText(QString::number(teamFile_.teams.front().countryNumber()));
  {
    const QSignalBlocker blocker(cmbTeams);
    cmbTeams->clear();
    for (const drib::TeamRecord& team : teamFile_.teams) cmbTeams->addItem(FromCodePage(team.teamName()));
    cmbTeams->setCurrentIndex(-1);
  }
  const std::array<int, 5> counts = drib::CountTeamsByDivision(teamFile_);
  for (std::size_t d = 0; d < counts.size(); ++d) lblDiv[d]->setText(QString::number(counts[d]));
  kits_->PaintPalette();
  QStringList prices;
  for (std::size_t i = 0; i < drib::kPriceCount; ++i) prices << PriceLabel(static_cast<int>(i));
  for (int r = 0; r < 2; ++r) {
    QComboBox* list = rows_[static_cast<std::size_t>(r)].cmbVal;
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(prices);
    list->setCurrentIndex(-1);
  }
  if (!teamFile_.teams.empty()) SelectListIndex(cmbTeams, 0);
}

void frmMain::ShowTeam(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= teamFile_.teams.size()) return;
  // What the fill writes back is the team as shown, not an edit. No window
  // events run until the team is shown whole: a key, a click or a command
  // that arrives meanwhile waits in the queue and is handled after the fill,
  // as the user's own step on the team as it is shown.
  const ProgramFill fill(edits_);
  cmbTeams->setEnabled(false);
  gridFilling_ = true;
  currentTeamIndex_ = index;
  ++showSerial_;
  const drib::TeamRecord& team = teamFile_.teams[static_cast<std::size_t>(index)];

  SetBoxText(txtTeam, FromCodePage(team.teamName()));
  setWindowTitle(QString("%1  Current Team : %2").arg(AppInfo::kTitle, txtTeam->text()));
  SetBoxText(txtCoach, FromCodePage(team.coachName()));
  txtUefa->setText(QString::number(team.generalNumber()));
  SelectListIndex(cmbDiv, ListIndexOf(team.division(), static_cast<int>(drib::kDivisionCount)));
  txtTN->setText(QString::number(team.teamIndex()));

  // The handlers write into the team, so each row reads a copy of its player.
  for (int r = 0; r < kRows; ++r)
    ShowPlayerRow(r, CurrentTeam()->players[static_cast<std::size_t>(r)], [] { return true; });
  DrawTeamRating();
  gridFilling_ = false;

  if (const drib::TeamRecord* shown = CurrentTeam()) kits_->ShowKits(*shown);
  ShowLogo();
  cmbTeams->setEnabled(true);
  cmbTeams->setFocus();
}

bool frmMain::ShowPlayerRow(int r, drib::PlayerRecord player, const std::function<bool()>& stillShowing) {
  GridRow& row = rows_[static_cast<std::size_t>(r)];
  SetBoxText(row.txtNum, QString::number(player.shirtNumber()));
  SetBoxText(row.txtPlayer, FromCodePage(player.playerName()));
  SelectListIndex(row.cmbNat, ListIndexOf(player.nationality(), static_cast<int>(drib::kNationalityCount)));

  const drib::PositionFace split = drib::DecodePositionFace(player.positionFace());
  if (split.face) rowFaces_[static_cast<std::size_t>(r)] = *split.face;
  SelectListIndex(row.cmbPst, split.position);
  DrawFace(r);

  std::array<std::string, 7> shown;
  for (std::size_t k = 0; k < 7; ++k) {
    SetBoxText(row.skills[k], QString::number(player.skill(drib::kAllSkills[k])));
    if (!stillShowing()) return false;
    shown[k] = row.skills[k]->text().toStdString();
  }
  if (row.txtVal) {
    SetBoxText(row.txtVal, PriceLabel(drib::ValueIndexOfShownSkills(
                               {shown[0], shown[1], shown[2], shown[3], shown[4], shown[5], shown[6]})));
    row.cmbClass->setCurrentIndex(-1);
  } else {
    // A stored price beyond the table shows no label and stays as it is.
    const int stored = ListIndexOf(player.valueIndex(), static_cast<int>(drib::kPriceCount));
    SelectListIndex(row.cmbVal, stored);
    if (stored < 0) DrawStarRow(row.picStar, 0);
  }
  if (row.txt3B) calculator_->ShowBestSkills(r);
  return true;
}

void frmMain::ShowPlayerRow(int r, drib::PlayerRecord player) {
  const unsigned serial = showSerial_;
  const QPointer<frmMain> alive(this);
  ShowPlayerRow(r, player, [&] { return alive && showSerial_ == serial; });
}

void frmMain::ShowLogo() { logo_->Show(txtUefa->text().toInt()); }
