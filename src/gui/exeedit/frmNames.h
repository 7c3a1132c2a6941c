#pragma once

#include <QDialog>
#include <vector>

#include "core/exeedit/ExecutableFile.h"
#include "core/exeedit/LeagueNames.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The names kept in either executable, each overwritten in place within its length.
class frmNames : public QDialog {
  Q_OBJECT
 public:
  frmNames(QWidget* mainWindow, QString pcExePath, QString amigaExePath);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Scan();
  void ShowName(int row);
  void WriteName();

  QString pcExePath_;
  QString amigaExePath_;
  drib::exe::Edition edition_ = drib::exe::Edition::Pc;
  QString scannedPath_;
  drib::exe::ExecutableFile::Fingerprint scannedFingerprint_;  // of the file the names were read from
  std::vector<drib::exe::LeagueName> names_;

  QPushButton* cmdOpen = nullptr;
  QCheckBox* Check1 = nullptr;
  QListWidget* List1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QPushButton* cmdApply = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* Text2 = nullptr;
};
