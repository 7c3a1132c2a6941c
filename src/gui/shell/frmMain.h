#pragma once

#include <QLockFile>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "core/common/FileSnapshot.h"
#include "core/teamdata/TeamFile.h"
#include "gui/editing/GridRow.h"
#include "gui/teamdata/TeamOnShow.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;
class frmFindPlayer;
class CalculatorColumn;
class FaceColumn;
class KitPanel;
class LogoBox;
class TeamEdits;
class UnpackRuns;
namespace drib {
struct EditStep;
}

// The editor's main window: menus, the country and team lists, one team on show.
class frmMain : public QMainWindow, public TeamOnShow {
  Q_OBJECT
 public:
  explicit frmMain(QWidget* parent = nullptr);

  // The data folder, always ending in a path separator once chosen.
  QString dataFolderPath;
  QString pcExePath;
  QString amigaExePath;
  bool amigaFilesUnpacked = false;

  // The game's files chosen.
  QString dataFolder() const override { return dataFolderPath; }
  bool dataFolderOpened() const override { return dataFolderOpened_; }
  QString pcExecutable() const override { return pcExePath; }
  QString amigaExecutable() const override { return amigaExePath; }
  QWidget* dialogParent() override { return this; }

  // The open file and the team on show, for the commands of the panels and
  // windows (frmMainAccess.cpp).
  const drib::TeamFile& teamFile() const override { return teamFile_; }
  drib::TeamFile& mutableTeamFile() override { return teamFile_; }
  const QString& sourcePath() const override { return sourcePath_; }
  bool teamFileLoaded() const override { return teamFileLoaded_; }
  TeamEdits* edits() const override { return edits_; }
  bool CountryChosen() const override;
  QString ChosenCountry() const override;
  int CountryNumberShown() const override;
  bool TeamChosen() const override;
  int currentTeamIndex() const override { return currentTeamIndex_; }
  drib::TeamRecord* CurrentTeam() override;
  int menuRow() const override { return menuRow_; }
  void ShowTeam(int index) override;
  void ListTeamNames(bool keepSelection) override;
  void ShowPlayerRow(int r, drib::PlayerRecord player) override;
  void EnterPlayerRow(int r, const QString& number, const QString& name, int nationality, int position) override;
  ShownRow RowShown(int r) const override;
  QString TeamNameShown() const override;
  QString CoachShown() const override;
  // In the status bar: the file's name as a link that opens it, its path in
  // the tip.
  void ShowWritten(const QString& path) override;
  void FollowTeamName();

  void ReadDataFolder();
  // Run once the window is on screen at start: offers to pack the Amiga
  // files an earlier run unpacked and left unpacked.
  void OfferLeftOverUnpacks();
  // At start: offers the unsaved edits that a run which ended without saving
  // them (a crash, a kill, a power cut, a logout) left in the journal.
  void OfferRecovery();
  // Closes at the system's request (a signal, the session's end): no
  // question is asked, as nobody may be there to answer it; the journal keeps
  // the unsaved edits for the next start.
  void CloseForSystem();
  // The desktop session is ending: the close that follows asks nothing either.
  void SessionEnding();

  void LoadTeamFile(const QString& fullPath, bool byCountry);
  // False when nothing was written (refused, cancelled or failed).
  bool SaveTeamFile();
  // Writes the open file under a name the user chooses, which then is the
  // open file; the edit history stays.
  bool SaveTeamFileAs();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  static constexpr int kRows = kGridRows;

  void BuildLayout();
  // Grows the window, panels included, with the user's desktop font.
  void FitToUserFont();
  // Moves the window so that its frame lies on the screen, where the frame
  // is known once the window is shown.
  void KeepFrameOnScreen();
  void SetTabOrder();
  void BuildMenus();
  void BuildToolRow();
  void BuildTeamInfoFrame();
  void BuildLeagueFrame();
  void BuildLogoFrame();
  void BuildTeamRow();
  void BuildGrid();
  void BuildGridRow(int r);
  void FillLists();
  void ConnectHandlers();
  void CreateEditingPanels();
  void DrawTeamRating();

  void OpenDataFolder();
  // The folder a chosen one stands for: for the installed demo data, the
  // user's own copy of it, made on first use; empty when that failed
  // (frmMainDemo.cpp).
  QString WorkingFolderOf(const QString& chosen);
  // The folder the file dialogs start in: the data folder.
  QString DialogStartFolder() const;
  void OpenCountryFile(int index);
  void OpenTeamFileByPath();
  void ChooseExecutable(QString& path, const QString& description, const QString& pattern);
  void ShowAbout();
  void CloseDown();

  void OfferUnpack(const QString& fullPath, bool byCountry);
  void ShowTeamFile();
  bool ShowPlayerRow(int r, drib::PlayerRecord player, const std::function<bool()>& stillShowing);
  void ShowLogo();
  void DrawFace(int r);
  void ClearTeamFile();
  // Blanks the team display and disables what needs an open file
  // (frmMainNoTeam.cpp).
  void ShowNoTeamFile();
  // Enables the file's commands and the team's controls while a file is open.
  void ShowFileCommands();


  void ShowFileError(const QString& what, const QString& path, const QString& reason);

  // Unsaved edits and the file on disk (frmMainGuard.cpp).
  void BuildStatusBar();
  void CreateEditHistory();
  // Asks whether to save unsaved edits before the open file is replaced or
  // closed; false when the user cancels or the save fails.
  bool MayCloseTeamFile();
  // False when the file changed on disk since it was read or written and the
  // user does not want it overwritten.
  bool MayOverwriteOnDisk();
  void RememberDiskFile();
  void ShowRestored(const drib::EditStep& step);
  void ShowRestoredTeam(const drib::EditStep& step);
  void RefreshRow(int r);
  void SelectShownCountry();

  // Players, "Find Player" (frmMainFind.cpp).
  void ShowFindPlayer();
  void ShowFoundTeam(const QString& fileName, int team, int player);
  void PlaceBesideMainWindow(QWidget* tool);
  void KeepOffRow(QWidget* tool, const QWidget* row);

  // The open team file and where it came from.
  drib::TeamFile teamFile_;
  QString sourcePath_;
  bool teamFileLoaded_ = false;
  bool gridFilling_ = false;
  bool dataFolderOpened_ = false;
  int currentTeamIndex_ = -1;
  std::array<int, kRows> rowFaces_{};
  int menuRow_ = -1;
  bool defenderMidfield_ = false;
  // Counts every team put on show and every change of the team file, so that
  // code that let window events run can tell whether its team is still shown.
  unsigned showSerial_ = 0;
  // The edit history and the unsaved mark; what the open file held on disk.
  TeamEdits* edits_ = nullptr;
  drib::FileSnapshot diskFile_;
  int shownCountry_ = -1;  // the country list entry of the open file
  bool closingForSystem_ = false;
  // The journal of unsaved edits this editor keeps, and the lock that keeps
  // it this editor's while it runs (frmMainRecovery.cpp); empty when every
  // journal is taken.
  QString TakeJournal();
  std::unique_ptr<QLockFile> journalLock_;
  QString journalPath_;

  // Menus.
  QAction* mnuOpen = nullptr;
  QAction* mnuSave = nullptr;
  QAction* mnuSaveAs = nullptr;
  QAction* mnuLoadTfile = nullptr;
  QAction* mnuImport = nullptr;
  QAction* mnuImportT = nullptr;
  QAction* mnuImportSheet = nullptr;
  QAction* mnuExportSheet = nullptr;
  QAction* mnuExportT = nullptr;
  QAction* mnuextractL = nullptr;
  QAction* mnuHTML = nullptr;
  QAction* mnudrbPath = nullptr;
  QAction* mnuAmigaPath = nullptr;
  QAction* mnuQuit = nullptr;
  QAction* mnuCopyPLR = nullptr;
  QAction* mnuPastePLR = nullptr;
  QAction* mnuPLRMemory = nullptr;
  QAction* mnuAbout = nullptr;
  QAction* mnuUndo = nullptr;
  QAction* mnuRedo = nullptr;
  QAction* mnuAddTEam = nullptr;
  QAction* mnuEuroCups = nullptr;
  QAction* mnuLeagues = nullptr;
  QAction* mnuPerLeague = nullptr;
  QAction* mnuAPerLeagues = nullptr;
  QAction* mnuWorldComp = nullptr;
  QLabel* lblStatus = nullptr;
  QLabel* lblWritten = nullptr;
  QMenu* mnuPlayers = nullptr;
  QAction* mnuFindPlayer = nullptr;
  frmFindPlayer* findPlayer_ = nullptr;

  // Tool row and team fields.
  QPushButton* cmdDir = nullptr;
  QPushButton* cmdSave = nullptr;
  QComboBox* cmbNTEAMS = nullptr;
  QComboBox* cmbTeams = nullptr;
  QLineEdit* txtUefa = nullptr;
  QLineEdit* txtTN = nullptr;
  QComboBox* cmbDiv = nullptr;
  QLabel* picPower = nullptr;
  QLineEdit* txtTeamNo = nullptr;
  QLineEdit* txtTeam = nullptr;
  QLineEdit* txtCoach = nullptr;
  QPushButton* cmdLoadIndex = nullptr;
  QCheckBox* chkMid = nullptr;

  // Kits, faces and the calculator column.
  KitPanel* kits_ = nullptr;
  FaceColumn* faces_ = nullptr;
  CalculatorColumn* calculator_ = nullptr;
  // The packer's unpack runs, and the folders to pack again at close.
  UnpackRuns* unpacking_ = nullptr;

  // League counts and logo.
  std::array<QLabel*, 5> lblDiv{};
  QLabel* picLogo = nullptr;
  LogoBox* logo_ = nullptr;

  std::array<GridRow, kRows> rows_{};
};
