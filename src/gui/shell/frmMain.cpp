/*
 * Builds the main window and wires it up: the constructor lays out the widgets, creates the edit
 * history and panels, then reads the data folder, both executable paths and the code page from the
 * settings in the program folder. Only then does it fill the lists, connect the menus and buttons,
 * and blank the team display. FillLists gives every grid row its position, nationality and price
 * labels and the division list its labels. ConnectHandlers sends the Open menu and the folder
 * button to OpenDataFolder, and both Save entries to SaveTeamFile. CurrentTeam gives the record at
 * currentTeamIndex_, or null when that index is out of range.
 */
#include "gui/shell/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/shell/Settings.h"
#include "core/teamdata/ReferenceTables.h"
#include "core/valuation/PriceTable.h"
#include "gui/common/AppInfo.h"
#include "gui/common/TextConvert.h"
#include "gui/common/WindowIcon.h"
#include "gui/editing/GridEditor.h"
#include "gui/exchange/ExchangeCommands.h"
#include "gui/exeedit/ExeEditorMenu.h"
#include "gui/packing/UnpackRuns.h"
#include "gui/tactics/frmTact.h"
#include "gui/teamdata/TeamEdits.h"

namespace {

// Reads one section of the settings kept in the program folder, decoding it from the local 8-bit
// encoding; CloseDown writes the same sections back with that encoding.
QString Setting(const char* section) {
  return QString::fromLocal8Bit(drib::ReadSetting(ToPath(AppInfo::ProgramFolder()), section));
}

// Takes any table that iterates as string views and gives one Latin-1 string per entry, in table
// order.
template <class Table>
QStringList Labels(const Table& table) {
  QStringList labels;
  for (std::string_view label : table) labels << QString::fromLatin1(label.data(), static_cast<int>(label.size()));
  return labels;
}

}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmMain");
  setWindowTitle(AppInfo::kTitle);
  setWindowIcon(MainWindowIcon());
  // A title bar with the system menu, minimize and close buttons but no maximize button; on
  // Windows the fixed-size hint also stops the frame from being resized.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  BuildLayout();
  CreateEditHistory();
  CreateEditingPanels();
  FitToUserFont();
  unpacking_ = new UnpackRuns(this);

  // The settings are read after the edit history exists, because RefreshStatus below reports on
  // the folder just read.
  dataFolderPath = Setting(drib::kSettingsSection);
  pcExePath = Setting(drib::kPcExeSection);
  amigaExePath = Setting(drib::kAmigaExeSection);
  SetTextCodePage(drib::ReadCodePageSetting(ToPath(AppInfo::ProgramFolder())));
  edits_->RefreshStatus();  // says which folder Open starts with
  FillLists();
  ConnectHandlers();
  AttachTeamIndex(this, cmdLoadIndex);
  SetTabOrder();
  // No team file is open at start, so the display is blanked and the commands that need a file are
  // disabled.
  ShowNoTeamFile();
  AttachExchangeCommands(this, {mnuExportT, mnuImportT, mnuextractL, mnuImport, mnuImportSheet, mnuExportSheet, mnuHTML,
                                mnuAddTEam, mnuCopyPLR, mnuPastePLR, mnuPLRMemory});
}

void frmMain::FillLists() {
  const QStringList positions = Labels(drib::kPositionLabels);
  const QStringList nationalities = Labels(drib::kNationalityCodes);
  const QStringList prices = Labels(drib::PriceTable);
  // Some rows have no class list; only the rows that have one get the price labels.
  for (int r = 0; r < kRows; ++r) {
    GridRow& row = rows_[static_cast<std::size_t>(r)];
    row.cmbPst->addItems(positions);
    row.cmbNat->addItems(nationalities);
    if (row.cmbClass) row.cmbClass->addItems(prices);
  }
  cmbDiv->addItems(Labels(drib::kDivisionLabels));
  // Every list starts with nothing chosen.
  for (QComboBox* list : centralWidget()->findChildren<QComboBox*>()) list->setCurrentIndex(-1);
}

void frmMain::ConnectHandlers() {
  connect(mnuOpen, &QAction::triggered, this, &frmMain::OpenDataFolder);
  connect(cmdDir, &QPushButton::clicked, this, &frmMain::OpenDataFolder);
  connect(mnuSave, &QAction::triggered, this, &frmMain::SaveTeamFile);
  connect(cmdSave, &QPushButton::clicked, this, &frmMain::SaveTeamFile);
  connect(mnuSaveAs, &QAction::triggered, this, &frmMain::SaveTeamFileAs);
  connect(mnuLoadTfile, &QAction::triggered, this, &frmMain::OpenTeamFileByPath);
  connect(mnudrbPath, &QAction::triggered, this,
          [this] { ChooseExecutable(pcExePath, "Executable Files(*.exe)", "*.exe"); });
  connect(mnuAmigaPath, &QAction::triggered, this,
          [this] { ChooseExecutable(amigaExePath, "DRIB File (DRIB2)", "DRIB2"); });
  connect(mnuQuit, &QAction::triggered, this, &frmMain::close);
  connect(mnuAbout, &QAction::triggered, this, &frmMain::ShowAbout);
  connect(mnuFindPlayer, &QAction::triggered, this, &frmMain::ShowFindPlayer);

  // activated fires only on a user's choice, so setting the country list from code does not reopen
  // a file.
  connect(cmbNTEAMS, &QComboBox::activated, this, &frmMain::OpenCountryFile);
  connect(cmbTeams, &QComboBox::activated, this, &frmMain::ShowTeam);
  new GridEditor(rows_, {txtTeam, txtCoach, cmbDiv, chkMid},
                 {teamFileLoaded_, gridFilling_, rowFaces_, defenderMidfield_, showSerial_, [this] { return CurrentTeam(); },
                  edits_},
                 this);
  // After the grid editor, which stores the name.
  connect(txtTeam, &QLineEdit::textChanged, this, &frmMain::FollowTeamName);
  ConnectExecutableEditors(this, {mnuLeagues, mnuPerLeague, mnuAPerLeagues, mnuEuroCups, mnuWorldComp});
}

drib::TeamRecord* frmMain::CurrentTeam() {
  // A negative index, or one at or past the team count, gives null: with 3 teams an index of 3
  // returns nullptr, so callers must check.
  if (currentTeamIndex_ < 0 || static_cast<std::size_t>(currentTeamIndex_) >= teamFile_.teams.size()) return nullptr;
  return &teamFile_.teams[static_cast<std::size_t>(currentTeamIndex_)];
}
