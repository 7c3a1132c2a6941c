#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "core/editing/BestSkills.h"
#include "core/teamdata/TeamRecord.h"
#include "core/valuation/SkillCalculator.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// The calculator column at the right end of grid rows 2..15: a price chosen
// in cmbClass(r), the button cmdCalc(r) that invents seven skills of that
// price for the row's position, and txt3B(r) with the row's three best skills.
class TeamEdits;

class CalculatorColumn : public QObject {
  Q_OBJECT
 public:
  static constexpr int kRows = 16;
  static constexpr int kFirstRow = 2;

  struct Row {
    std::array<QLineEdit*, 7> skills{};  // txtP .. txtF
    QComboBox* cmbPst = nullptr;
    QComboBox* cmbClass = nullptr;
    QPushButton* cmdCalc = nullptr;
    QLineEdit* txt3B = nullptr;
  };
  struct Access {
    // The team being edited; null while no team file is open.
    std::function<drib::TeamRecord*()> editableTeam;
    std::function<bool()> defenderMidfield;
    // Where a calculator run becomes one undoable step.
    TeamEdits* edits = nullptr;
  };

  // Rows 0 and 1 have no calculator; their entries are ignored.
  CalculatorColumn(QObject* parent, const std::array<Row, kRows>& rows, Access access);

  // txt3B(r) := the best three skills of the row's boxes and position.
  void ShowBestSkills(int r);
  // The click of cmdCalc(r).
  void Calculate(int r);

 private:
  std::array<Row, kRows> rows_;
  Access access_;
  drib::SkillGenerator generator_;
};
