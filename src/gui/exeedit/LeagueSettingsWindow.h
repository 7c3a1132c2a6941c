#pragma once

#include <QDialog>
#include <array>

#include "core/exeedit/ExecutableFile.h"
#include "core/exeedit/LeagueSettings.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// A country's league settings in one executable, read and written through a
// handle that stays open while the window is open and is closed however the
// window closes.
class LeagueSettingsWindow : public QDialog {
  Q_OBJECT
 public:
  bool executableOpen() const { return file_.isOpen(); }

 protected:
  LeagueSettingsWindow(QWidget* mainWindow, drib::exe::Edition edition, drib::exe::ExecutableFile file,
                       const QString& name, const QString& caption);
  ~LeagueSettingsWindow() override;
  void done(int result) override;

  drib::exe::ExecutableFile& file() { return file_; }
  // Where a window adds its own rows: above the country list and below the buttons.
  QVBoxLayout* top() const { return top_; }
  QVBoxLayout* bottom() const { return bottom_; }
  QComboBox* countries() const { return cmbTeams; }

 private:
  void BuildControls();
  void ShowCountry(int row);
  void Save();
  void ClearDivisionBoxes();

  drib::exe::Edition edition_;
  drib::exe::ExecutableFile file_;
  drib::exe::LeagueSettingsRecord record_;
  int shownRow_ = -1;
  bool countryChosen_ = false;

  QVBoxLayout* top_ = nullptr;
  QVBoxLayout* bottom_ = nullptr;
  QComboBox* cmbTeams = nullptr;
  QLineEdit* Label9 = nullptr;
  QLineEdit* txtCom = nullptr;
  QComboBox* cmbSMonth = nullptr;
  QComboBox* cmbEMonth = nullptr;
  QLineEdit* txtNDiv = nullptr;
  QLineEdit* txtNOM = nullptr;
  QLineEdit* txtWin = nullptr;
  QLineEdit* txtSubs = nullptr;
  QLineEdit* txtMSubs = nullptr;
  std::array<QLineEdit*, 4> txtDiv{};
  std::array<QLineEdit*, 4> txtPro{};
  QPushButton* cmdApply = nullptr;
  QPushButton* cmdExit = nullptr;
};
