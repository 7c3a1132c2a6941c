// Showing a team file and a team, and the handlers that store what the
// controls show into the current team.
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "editing/FaceColumn.h"
#include "editing/KitPanel.h"
#include "editing/SkillRules.h"
#include "shell/AppInfo.h"
#include "shell/Controls.h"
#include "shell/TextConvert.h"
#include "shell/frmMain.h"
#include "teamdata/PositionFace.h"
#include "teamdata/ReferenceTables.h"
#include "valuation/CalculatorColumn.h"
#include "valuation/PriceTable.h"

namespace {

constexpr int kStarRowWidth = 64, kStarRowHeight = 16, kStarRowPitch = 18;

const QPixmap& StarSheet() {
  static const QPixmap sheet(":/pictures/stars.bmp");
  return sheet;
}

QString PriceLabel(int index) { return QString::fromLatin1(drib::PriceTable[static_cast<std::size_t>(index)].data()); }

// The index to select for a stored byte, or none when the list has no such entry.
int ListIndexOf(int stored, int entries) { return stored < entries ? stored : -1; }

int SkillOfBox(const QLineEdit* box) {
  const auto value = drib::ParseNumber(box->text().toStdString());
  return value ? static_cast<int>(drib::RoundHalfEven(*value)) : 0;
}

}  // namespace

void frmMain::ConnectRowHandlers(int r) {
  GridRow& row = rows_[static_cast<std::size_t>(r)];
  connect(row.txtPlayer, &QLineEdit::textChanged, this, [this, r](const QString& text) {
    if (!teamFileLoaded_ || gridFilling_) return;
    if (drib::PlayerRecord* player = CurrentPlayer(r)) player->setPlayerName(ToCodePage(text));
  });
  connect(row.txtNum, &QLineEdit::textChanged, this, [this, r] { OnShirtNumberChanged(r); });
  connect(row.cmbPst, &QComboBox::currentIndexChanged, this, [this, r](int index) {
    drib::PlayerRecord* player = teamFileLoaded_ ? CurrentPlayer(r) : nullptr;
    if (player && index >= 0)
      player->setPositionFace(drib::EncodePositionFace(index, rowFaces_[static_cast<std::size_t>(r)]));
  });
  connect(row.cmbNat, &QComboBox::currentIndexChanged, this, [this, r](int index) {
    drib::PlayerRecord* player = teamFileLoaded_ ? CurrentPlayer(r) : nullptr;
    if (player && index >= 0) player->setNationality(static_cast<std::uint8_t>(index));
  });
  for (int k = 0; k < 7; ++k)
    connect(row.skills[static_cast<std::size_t>(k)], &QLineEdit::textChanged, this,
            [this, r, k] { OnSkillChanged(r, k); });
  if (row.txtVal)
    connect(row.txtVal, &QLineEdit::textChanged, this, [this, r](const QString& label) { OnValueLabelChanged(r, label); });
  if (row.cmbVal)
    connect(row.cmbVal, &QComboBox::currentIndexChanged, this, [this, r](int index) {
      if (!teamFileLoaded_ || index < 0) return;
      OnValueLabelChanged(r, rows_[static_cast<std::size_t>(r)].cmbVal->itemText(index));
    });
}

void frmMain::OnShirtNumberChanged(int r) {
  QLineEdit* box = rows_[static_cast<std::size_t>(r)].txtNum;
  const auto number = drib::ParseNumber(box->text().toStdString());
  // The byte holds 0..255; anything else is corrected like text that is no number.
  const long long rounded = number ? drib::RoundHalfEven(*number) : -1;
  if (rounded < 0 || rounded > 255) {
    SetBoxText(box, "1");
    return;
  }
  if (!teamFileLoaded_ || gridFilling_) return;
  if (drib::PlayerRecord* player = CurrentPlayer(r)) player->setShirtNumber(static_cast<std::uint8_t>(rounded));
}

void frmMain::OnSkillChanged(int r, int skill) {
  if (!teamFileLoaded_) return;
  QApplication::processEvents();
  GridRow& row = rows_[static_cast<std::size_t>(r)];
  QLineEdit* box = row.skills[static_cast<std::size_t>(skill)];
  const auto number = drib::ParseNumber(box->text().toStdString());
  const long long value = number ? drib::RoundHalfEven(*number) : -1;
  // A corrected text runs this handler again, which stores it.
  if (!number || value < 0) return SetBoxText(box, "0");
  if (value > 15) return SetBoxText(box, "15");

  const drib::Rgb colour = drib::SkillColour(static_cast<int>(value));
  QPalette palette = box->palette();
  palette.setColor(QPalette::Text, QColor(colour.red, colour.green, colour.blue));
  box->setPalette(palette);
  if (gridFilling_) return;

  drib::PlayerRecord* player = CurrentPlayer(r);
  if (!player) return;
  std::array<int, 7> shown{};
  for (int k = 0; k < 7; ++k) shown[static_cast<std::size_t>(k)] = SkillOfBox(row.skills[static_cast<std::size_t>(k)]);
  // PA stands alone; the others are written as the whole pair byte.
  const int pairStart = skill == 0 ? 0 : 1 + (skill - 1) / 2 * 2;
  for (int k = pairStart; k <= (skill == 0 ? 0 : pairStart + 1); ++k)
    player->setSkill(drib::kAllSkills[static_cast<std::size_t>(k)], shown[static_cast<std::size_t>(k)]);
  if (row.txtVal)
    SetBoxText(row.txtVal, PriceLabel(drib::ValueFromSkills(shown[0], shown[1], shown[2], shown[3], shown[4],
                                                            shown[5], shown[6])));
}

void frmMain::OnValueLabelChanged(int r, const QString& label) {
  const std::string text = label.toStdString();
  if (drib::PlayerRecord* player = CurrentPlayer(r))
    player->setValueIndex(static_cast<std::uint8_t>(drib::PriceIndexOfLabel(text)));
  DrawStars(r, drib::StarRowOfLabel(text));
}

void frmMain::DrawFace(int r) { faces_->DrawFace(r); }

void frmMain::DrawStars(int r, int starRow) {
  rows_[static_cast<std::size_t>(r)].picStar->setPixmap(
      StarSheet().copy(0, kStarRowPitch * starRow, kStarRowWidth, kStarRowHeight));
}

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
  cmbTeams->setEnabled(false);
  gridFilling_ = true;
  currentTeamIndex_ = index;
  const drib::TeamRecord& team = teamFile_.teams[static_cast<std::size_t>(index)];

  SetBoxText(txtTeam, FromCodePage(team.teamName()));
  setWindowTitle(QString("%1  Current Team : %2").arg(AppInfo::kTitle, txtTeam->text()));
  SetBoxText(txtCoach, FromCodePage(team.coachName()));
  txtUefa->setText(QString::number(team.generalNumber()));
  SelectListIndex(cmbDiv, ListIndexOf(team.division(), static_cast<int>(drib::kDivisionCount)));
  txtTN->setText(QString::number(team.teamIndex()));

  QApplication::processEvents();
  // The handlers write into the team, so each row reads a copy of its player.
  for (int r = 0; r < kRows; ++r) ShowPlayerRow(r, CurrentTeam()->players[static_cast<std::size_t>(r)]);
  DrawTeamRating();
  gridFilling_ = false;

  if (const drib::TeamRecord* shown = CurrentTeam()) kits_->ShowKits(*shown);
  ShowLogo();
  cmbTeams->setEnabled(true);
  cmbTeams->setFocus();
}

void frmMain::ShowPlayerRow(int r, drib::PlayerRecord player) {
  GridRow& row = rows_[static_cast<std::size_t>(r)];
  SetBoxText(row.txtNum, QString::number(player.shirtNumber()));
  SetBoxText(row.txtPlayer, FromCodePage(player.playerName()));
  SelectListIndex(row.cmbNat, ListIndexOf(player.nationality(), static_cast<int>(drib::kNationalityCount)));

  const drib::PositionFace split = drib::DecodePositionFace(player.positionFace());
  if (split.face) rowFaces_[static_cast<std::size_t>(r)] = *split.face;
  SelectListIndex(row.cmbPst, split.position);
  DrawFace(r);

  std::array<int, 7> shown{};
  for (std::size_t k = 0; k < 7; ++k) {
    SetBoxText(row.skills[k], QString::number(player.skill(drib::kAllSkills[k])));
    shown[k] = SkillOfBox(row.skills[k]);
  }
  if (row.txtVal) {
    SetBoxText(row.txtVal,
               PriceLabel(drib::ValueFromSkills(shown[0], shown[1], shown[2], shown[3], shown[4], shown[5], shown[6])));
    row.cmbClass->setCurrentIndex(-1);
  } else {
    // A stored price beyond the table shows no label and stays as it is.
    const int stored = ListIndexOf(player.valueIndex(), static_cast<int>(drib::kPriceCount));
    SelectListIndex(row.cmbVal, stored);
    DrawStars(r, stored < 0 ? 0 : drib::StarRowOfLabel(drib::PriceTable[static_cast<std::size_t>(stored)]));
  }
  if (row.txt3B) calculator_->ShowBestSkills(r);
}

void frmMain::ShowLogo() {
  const QString path = AppInfo::ProgramFolder() + "/logos/" + txtUefa->text() + ".bmp";
  QPixmap logo;
  if (QFileInfo(path).isFile() && logo.load(path)) {
    if (logo.width() > picLogo->width() || logo.height() > picLogo->height())
      logo = logo.scaled(picLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picLogo->setPixmap(logo);
  } else {
    picLogo->clear();
  }
}
