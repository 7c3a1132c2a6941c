#include "gui/valuation/CalculatorColumn.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <chrono>

#include "gui/common/Controls.h"
#include "gui/editing/SkillBoxes.h"
#include "gui/teamdata/TeamEdits.h"

namespace {

drib::SkillGenerator::result_type ClockSeed() {
  return static_cast<drib::SkillGenerator::result_type>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

CalculatorColumn::CalculatorColumn(QObject* parent, const std::array<Row, kRows>& rows, Access access)
    : QObject(parent), rows_(rows), access_(std::move(access)), generator_(ClockSeed()) {
  setObjectName("calculatorColumn");
  for (int r = kFirstRow; r < kRows; ++r)
    connect(rows_[static_cast<std::size_t>(r)].cmdCalc, &QPushButton::clicked, this, [this, r] { Calculate(r); });
}

void CalculatorColumn::ShowBestSkills(int r) {
  const Row& row = rows_[static_cast<std::size_t>(r)];
  row.txt3B->setText(QString::fromStdString(
      drib::BestThreeSkills(ShownSkills(row.skills), row.cmbPst->currentIndex(), access_.defenderMidfield())));
}

void CalculatorColumn::Calculate(int r) {
  const Row& row = rows_[static_cast<std::size_t>(r)];
  const int target = row.cmbClass->currentIndex();
  drib::TeamRecord* const team = access_.editableTeam();
  if (target < 0 || !team) return;
  const UserEdit edit(access_.edits, "Calculate");

  // Window events run before every attempt and inside every skill handler: a
  // command may then close the file, show another team or close the window.
  // The search stops, and nothing more is written, once the team it was asked
  // for is no longer the one being edited.
  const QPointer<CalculatorColumn> self(this);
  const auto stillEditing = [self, team] { return self && self->access_.editableTeam() == team; };
  const std::optional<drib::SevenSkills> skills = drib::GenerateSkills(
      row.cmbPst->currentIndex(), access_.defenderMidfield(), drib::PriceClass(target), target, generator_, [&] {
        QApplication::processEvents();
        return stillEditing();
      });
  if (!skills) return;
  for (std::size_t k = 0; k < skills->size(); ++k) {
    SetBoxText(row.skills[k], QString::number((*skills)[k]));
    if (!stillEditing()) return;
  }
  ShowBestSkills(r);
}
