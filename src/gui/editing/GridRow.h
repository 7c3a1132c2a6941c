#pragma once

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The controls of one player row of the grid.
struct GridRow {
  QLabel* picFace = nullptr;
  QLineEdit* txtNum = nullptr;
  QLineEdit* txtPlayer = nullptr;
  QComboBox* cmbPst = nullptr;
  QComboBox* cmbNat = nullptr;
  std::array<QLineEdit*, 7> skills{};  // txtP, txtV, txtH, txtT, txtC, txtS, txtF
  QComboBox* cmbVal = nullptr;         // rows 0 and 1
  QLineEdit* txtVal = nullptr;         // rows 2..15
  QLabel* picStar = nullptr;
  QLineEdit* txt3B = nullptr;     // rows 2..15
  QComboBox* cmbClass = nullptr;  // rows 2..15
  QPushButton* cmdCalc = nullptr; // rows 2..15
};

inline constexpr int kGridRows = 16;
