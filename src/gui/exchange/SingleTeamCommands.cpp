#include "gui/exchange/SingleTeamCommands.h"

#include <QDir>
#include <QFileInfo>

#include "core/exchange/SingleTeamFile.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/ReportBox.h"
#include "gui/common/TextConvert.h"
#include "gui/common/WorkDone.h"
#include "gui/common/WorkProgress.h"
#include "gui/exchange/ExchangeMessages.h"
#include "gui/teamdata/TeamEdits.h"
#include "gui/teamdata/TeamOnShow.h"

namespace {
const QString kFilterDescription = "TEAM Files(*.TEAM)";
const QString kFilterPattern = "*.TEAM";

QString SafeName(const QString& name) { return QString::fromStdString(drib::SafeFileName(name.toStdString())); }
}  // namespace

SingleTeamCommands::SingleTeamCommands(TeamOnShow* window) : QObject(window->dialogParent()), window_(window) {}

bool SingleTeamCommands::TeamSelected() const {
  return window_->TeamChosen() && window_->CurrentTeam();
}

void SingleTeamCommands::ExportTeam() {
  if (!TeamSelected()) return;
  const QString chosen = SaveFileDialog(window_->dialogParent(), kFilterDescription, kFilterPattern, "SAVE File");
  if (chosen.isEmpty()) return;
  const drib::TeamRecord* team = window_->CurrentTeam();
  if (!team) return;  // the file was closed while the dialog was open
  const std::filesystem::path path = drib::ExportTeamPath(ToPath(chosen));
  if (const auto error = drib::WriteSingleTeamFile(path, *team))
    ShowError(window_->dialogParent(), QString("Could not export the team to \"%1\".\n%2")
                           .arg(QDir::toNativeSeparators(FromPath(path)), QString::fromStdString(error->reason)));
}

void SingleTeamCommands::ImportTeam() {
  if (!TeamSelected()) return;
  const QString chosen = OpenFileDialog(window_->dialogParent(), kFilterDescription, kFilterPattern, "Open File");
  if (chosen.isEmpty()) return;
  const drib::Expected<drib::TeamRecord> read = drib::ReadSingleTeamFile(ToPath(chosen));
  if (!read) {
    ShowError(window_->dialogParent(), QString("Could not import the team from \"%1\": %2.\nNothing was changed.")
                           .arg(QDir::toNativeSeparators(chosen), QString::fromStdString(read.error().reason)));
    return;
  }
  drib::TeamRecord* team = window_->CurrentTeam();
  if (!team) return;
  const UserEdit edit(window_->edits(), "Import Team");
  const int generalNumber = team->generalNumber();
  *team = read.value();
  team->setGeneralNumber(generalNumber);
  window_->ShowTeam(window_->currentTeamIndex());
}

void SingleTeamCommands::ExtractLeague() {
  if (!TeamSelected() || extracting_) return;
  // The teams as they are now: a command that opens or changes a file while
  // the extraction lets events run does not change what is written.
  const drib::TeamFile teams = window_->mutableTeamFile();
  // Opened by country, the folder is named after the country; opened by
  // path, after the team file itself.
  const QString folderName =
      window_->CountryChosen() ? window_->ChosenCountry() : QFileInfo(window_->sourcePath()).fileName();
  const QString folder = QDir(AppInfo::OutputFolder()).filePath(SafeName(folderName));
  if (!QDir().mkpath(folder)) {
    ShowError(window_->dialogParent(), QString("Could not make the folder \"%1\".\nNo team was extracted.").arg(QDir::toNativeSeparators(folder)));
    return;
  }

  extracting_ = true;
  const QPointer<QWidget> window(window_->dialogParent());
  const int total = static_cast<int>(teams.teams.size());
  WorkProgress progress(window_->dialogParent(), total, WorkProgress::Cancel::Offered);
  QStringList failures;
  QStringList reasons;
  int attempted = 0;
  for (const drib::TeamRecord& team : teams.teams) {
    const QString name = SafeName(FromCodePage(drib::TeamNameWithoutZeros(team))) + ".TEAM";
    // Events run before each team; a closed window or Cancel stops the work
    // between two whole files.
    if (!progress.Step(attempted, ProgressLabel("Writing", name, attempted, total))) break;
    if (const auto error = drib::WriteSingleTeamFile(ToPath(QDir(folder).filePath(name)), team)) {
      reasons << QString::fromStdString(error->reason);
      failures << QString("%1: %2").arg(name, reasons.last());
    }
    ++attempted;
  }
  if (attempted == total) progress.Finish();
  if (!window) return;  // destroyed, and this with it
  extracting_ = false;
  if (progress.ownerClosed()) return;
  const QString written =
      QString("%1 of %2 teams were written to \"%3\"").arg(attempted - failures.size()).arg(total).arg(QDir::toNativeSeparators(folder));
  // Cancelled: say how far it came, as the files on disk show it.
  const QString stopped = attempted == total ? QString() : QString("Extraction stopped: ");
  if (failures.isEmpty()) {
    if (stopped.isEmpty())
      ShowWorkDone(window_->dialogParent(), "DONE!", folder);
    else
      ShowInformation(window_->dialogParent(), stopped + written + ".");
    return;
  }
  // However many failed, a short summary: the list goes into the details.
  reasons.removeDuplicates();
  QString why = reasons.size() == 1 ? ": " + reasons.first() : QString(" (the details say why)");
  if (!why.endsWith('.')) why += '.';
  const QString summary =
      QString("%1%2; %3 could not be%4").arg(stopped, written).arg(failures.size()).arg(why);
  QPointer<QMessageBox> box = MakeReportBox(window_->dialogParent(), QMessageBox::Critical, summary, failures);
  box->exec();
  delete box;
}
