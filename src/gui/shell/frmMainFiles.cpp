// The data folder, opening and saving team files, the executable paths and closing.
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "core/common/FileIO.h"
#include "core/shell/DataFolder.h"
#include "core/shell/Settings.h"
#include "core/teamdata/ReferenceTables.h"
#include "core/teamdata/TeamFileIO.h"
#include "gui/common/AppInfo.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/MessageText.h"
#include "gui/common/TextConvert.h"
#include "gui/editing/FaceColumn.h"
#include "gui/packing/UnpackRuns.h"
#include "gui/shell/frmAbout.h"
#include "gui/shell/frmDir.h"
#include "gui/shell/frmMain.h"
#include "gui/teamdata/TeamEdits.h"

namespace {
// What a folder without team files means and what to do about it.
QString NoTeamFilesMessage(const QString& dataFolderPath) {
  const QString what = dataFolderPath.isEmpty()
                           ? QString("No data folder has been chosen.")
                           : QString("The folder \"%1\" holds no team files (TEAM.000, TEAM.001, ...).")
                                 .arg(QDir::toNativeSeparators(dataFolderPath));
  return "Please set the DATA folder path.\n\n" + what +
         "\nChoose the game's data folder with File > Open, or choose \"Demo data\" in the drive list there to try "
         "the editor on the demo clubs.";
}
}  // namespace

void frmMain::ShowFileError(const QString& what, const QString& path, const QString& reason) {
  const QString text = QString("%1 \"%2\".\n%3").arg(what, QDir::toNativeSeparators(path), reason);
  QMessageBox::critical(this, AppInfo::kTitle, KeepNamesWhole(text, {QFileInfo(path).fileName()}));
}

void frmMain::ClearTeamFile() {
  ++showSerial_;
  teamFile_ = {};
  sourcePath_.clear();
  teamFileLoaded_ = false;
  currentTeamIndex_ = -1;
  shownCountry_ = -1;
  diskFile_ = {};
  edits_->Opened(QString());
  ShowNoTeamFile();
}

// Closing the dialog without OK changes nothing once a data folder is set;
// without one, the window says again that one is needed.
void frmMain::OpenDataFolder() {
  const std::optional<QString> chosen = ChooseDataFolder(this, dataFolderPath);
  if (!chosen && !dataFolderPath.isEmpty()) return;
  if (!MayCloseTeamFile()) return;
  if (chosen) {
    const QString folder = WorkingFolderOf(*chosen);
    if (folder.isEmpty()) return;
    dataFolderPath = folder;
  }
  ReadDataFolder();
}

// Reading the folder closes the open file, also the one Load Team File opened
// while no data folder is set: the window never shows a file it would not save.
void frmMain::ReadDataFolder() {
  {
    const QSignalBlocker countries(cmbNTEAMS), teams(cmbTeams);
    cmbNTEAMS->clear();
    cmbTeams->clear();
  }
  ClearTeamFile();
  if (!dataFolderPath.isEmpty()) {
    if (dataFolderPath == "\\" || dataFolderPath == "/") {
      QMessageBox::information(this, AppInfo::kTitle, "Please set the DRIB data folder!!");
    } else if (const auto unreadable = drib::CheckFolderReadable(ToPath(dataFolderPath))) {
      ShowFileError("Could not read the data folder", dataFolderPath, QString::fromStdString(unreadable->reason));
    } else {
      const drib::DataFolderContents contents =
          drib::ClassifyDataFolder(drib::ListRegularFiles(ToPath(dataFolderPath)));
      {
        const QSignalBlocker blocker(cmbNTEAMS);
        // Each country keeps the name of its file as the folder spells it.
        for (const drib::CountryFile& file : contents.countries)
          cmbNTEAMS->addItem(QString::fromStdString(file.country), QString::fromStdString(file.fileName));
        cmbNTEAMS->setCurrentIndex(-1);
      }
      edits_->RefreshStatus();
      if (contents.hasTeamFiles) {
        dataFolderOpened_ = true;
        mnuCopyPLR->setEnabled(true);
        mnuPastePLR->setEnabled(true);
        return;
      }
    }
  }
  QMessageBox::information(this, AppInfo::kTitle, NoTeamFilesMessage(dataFolderPath));
}

void frmMain::OpenCountryFile(int index) {
  if (index < 0) return;
  const QString path = dataFolderPath + cmbNTEAMS->itemData(index).toString();
  cmbNTEAMS->setEnabled(false);
  // A packed file replaces nothing: only unpacking is asked about, and the
  // open file stays open with its unsaved edits. Any other file replaces the
  // open one, whose unsaved edits are asked about first.
  const drib::Expected<drib::Bytes> start = drib::ReadFileStart(ToPath(path), 3);
  if (start && drib::IsPackedFile(start.value())) {
    OfferUnpack(path, true);
  } else if (MayCloseTeamFile()) {
    LoadTeamFile(path, true);
  }
  // The list shows the country of the file open now: this one, or the one
  // still open after a packed file or a cancelled question.
  if (sourcePath_ == path) shownCountry_ = index;
  SelectShownCountry();
  ShowFileCommands();
  cmbNTEAMS->setEnabled(true);
  cmbNTEAMS->setFocus();
}

void frmMain::OpenTeamFileByPath() {
  if (!MayCloseTeamFile()) return;
  {
    const QSignalBlocker countries(cmbNTEAMS), teams(cmbTeams);
    cmbNTEAMS->setCurrentIndex(-1);
    cmbNTEAMS->clear();
    cmbTeams->clear();
  }
  ClearTeamFile();
  const QString path = OpenFileDialog(this, "TEAM Files(TEAM.*)", "TEAM.*", "Open File", DialogStartFolder());
  if (path.isEmpty()) return;
  LoadTeamFile(path, false);
  ShowFileCommands();
}

void frmMain::LoadTeamFile(const QString& fullPath, bool byCountry) {
  const drib::Expected<drib::TeamFileRead> read = drib::ReadTeamFile(ToPath(fullPath));
  if (!read) {
    ShowFileError("Could not read the team file", fullPath, QString::fromStdString(read.error().reason));
    return;
  }
  if (read.value().packed) return OfferUnpack(fullPath, byCountry);
  ++showSerial_;
  teamFile_ = read.value().file;
  sourcePath_ = fullPath;
  teamFileLoaded_ = !teamFile_.teams.empty();
  currentTeamIndex_ = -1;
  shownCountry_ = -1;
  RememberDiskFile();
  edits_->Opened(QFileInfo(fullPath).fileName());
  ShowTeamFile();
  ShowFileCommands();
}

// Nothing is loaded whatever the answer; the user opens the file again once
// the packer has unpacked it.
void frmMain::OfferUnpack(const QString& fullPath, bool byCountry) {
  const auto answer =
      QMessageBox::question(this, AppInfo::kTitle,
                            "Amiga packing files detected. Use external unpack tool to unpack all files?",
                            QMessageBox::Yes | QMessageBox::No);
  if (answer != QMessageBox::Yes) return;
  if (byCountry) {
    if (unpacking_->Start({"u", "*.*"}, dataFolderPath, true)) amigaFilesUnpacked = true;
  } else {
    unpacking_->Start({"u", fullPath}, QFileInfo(fullPath).absolutePath(), false);
  }
}

bool frmMain::SaveTeamFile() {
  if (sourcePath_.isEmpty()) return false;
  if (!MayOverwriteOnDisk()) return false;
  if (const auto error = drib::WriteTeamFile(ToPath(sourcePath_), teamFile_)) {
    ShowFileError("Could not save the team file", sourcePath_,
                  QString::fromStdString(error->reason) + "\nThe file on disk was not changed.");
    return false;
  }
  RememberDiskFile();
  edits_->Saved();
  ListTeamNames(true);
  return true;
}

bool frmMain::SaveTeamFileAs() {
  if (sourcePath_.isEmpty()) return false;
  const QString path =
      SaveFileDialog(this, "TEAM Files(TEAM.*)", "TEAM.*", "Save As", QFileInfo(sourcePath_).absolutePath());
  if (path.isEmpty()) return false;
  const bool sameFile = QFileInfo(path).absoluteFilePath() == QFileInfo(sourcePath_).absoluteFilePath();
  if (sameFile) return SaveTeamFile();
  if (QFileInfo::exists(path) &&
      QMessageBox::question(this, AppInfo::kTitle,
                            QString("%1 already exists.\nReplace it?").arg(QDir::toNativeSeparators(path)),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return false;
  if (const auto error = drib::WriteTeamFile(ToPath(path), teamFile_)) {
    ShowFileError("Could not save the team file", path, QString::fromStdString(error->reason));
    return false;
  }
  sourcePath_ = path;
  // The open file is no longer the chosen country's.
  shownCountry_ = -1;
  SelectShownCountry();
  RememberDiskFile();
  edits_->SavedAs(QFileInfo(path).fileName());
  ShowWritten(path);
  return true;
}

void frmMain::ChooseExecutable(QString& path, const QString& description, const QString& pattern) {
  const QString previous = path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
  path = OpenFileDialog(this, description, pattern, "Open File",
                        !previous.isEmpty() && QDir(previous).exists() ? previous : DialogStartFolder());
}

void frmMain::ShowAbout() { ShowAboutBox(this); }

void frmMain::CloseForSystem() {
  SessionEnding();
  // A question on show goes unanswered, as if cancelled; whatever asked it
  // goes on once this close is done.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isModal() && dialog->isVisible()) dialog->reject();
  close();
}

void frmMain::SessionEnding() { closingForSystem_ = true; }

void frmMain::closeEvent(QCloseEvent* event) {
  // The system may ask to close while the save question is on show: the
  // question is then left unanswered and the close goes on.
  const bool mayClose = closingForSystem_ || MayCloseTeamFile() || closingForSystem_;
  if (!mayClose) return event->ignore();
  CloseDown();
  event->accept();
}

void frmMain::OfferLeftOverUnpacks() { unpacking_->OfferLeftOvers(); }

void frmMain::CloseDown() {
  faces_->ClosePhoto();
  // At the system's request nobody may be there to read why files stay
  // unpacked: they are offered again at the next start.
  unpacking_->CloseDown(closingForSystem_ ? UnpackRuns::Report::Never : UnpackRuns::Report::FilesLeftUnpacked);
  const std::filesystem::path folder = ToPath(AppInfo::ProgramFolder());
  drib::WriteSetting(folder, dataFolderPath.toLocal8Bit().toStdString(), drib::kSettingsSection);
  if (!pcExePath.isEmpty()) drib::WriteSetting(folder, pcExePath.toLocal8Bit().toStdString(), drib::kPcExeSection);
  drib::WriteSetting(folder, amigaExePath.toLocal8Bit().toStdString(), drib::kAmigaExeSection);
  drib::WriteCodePageSetting(folder, TextCodePage());
}
