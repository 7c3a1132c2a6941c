#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "core/exeedit/CupEntrants.h"

class QComboBox;
class QListWidget;
class QPushButton;

// The entrants of the cup competitions in one executable, each replaceable by
// any team of any team file. The executable is opened for each read or write.
class CupEditorWindow : public QDialog {
  Q_OBJECT
 protected:
  CupEditorWindow(QWidget* mainWindow, drib::exe::Edition edition, QString executablePath, QString dataFolder,
                  const QString& name, const QString& caption);

 private:
  void BuildControls();
  void ShowCompetition(const drib::exe::CupPositions& cup);
  void FillLists();
  void ChooseFile(int fileNumber);
  void Save();

  drib::exe::Edition edition_;
  QString executablePath_;
  drib::exe::ExecutableFile::Fingerprint readFingerprint_;  // of the file the entrants on show were read from
  QString dataFolder_;
  std::optional<drib::exe::CupPositions> cup_;
  std::vector<drib::exe::CupEntrant> entrants_;

  QPushButton* cmdCL = nullptr;
  QPushButton* cmdWC = nullptr;
  QPushButton* cmdUEFA = nullptr;
  QPushButton* cmdWorldCup = nullptr;
  QPushButton* cmdEURO = nullptr;
  QPushButton* cmdCOPA = nullptr;
  QListWidget* lstC = nullptr;
  QListWidget* lstT = nullptr;
  QComboBox* cmbC = nullptr;
  QComboBox* cmbT = nullptr;
  QPushButton* cmdApply = nullptr;
  QPushButton* cmdExit = nullptr;
};

// The PC executable's cups.
class frmLeagues : public CupEditorWindow {
  Q_OBJECT
 public:
  frmLeagues(QWidget* mainWindow, QString executablePath, QString dataFolder);
};

// The Amiga executable's cups: no Copa America.
class frmAmiL : public CupEditorWindow {
  Q_OBJECT
 public:
  frmAmiL(QWidget* mainWindow, QString executablePath, QString dataFolder);
};
