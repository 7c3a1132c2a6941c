/*
 * Export and Import Spreadsheet over the data folder. ReadFolder reads every team file under a
 * progress that can be cancelled. It counts packed files and skips them, keeps each file's bytes
 * as read, and puts the editor's copy in place of the open file. Export writes a players table and
 * a teams table from those targets. Import passes the chosen table and the targets to the core,
 * then lists the problems or the changes. On OK, the open file's changes become one edit, and each
 * other changed file is written whole, with the bytes read earlier passed as a condition.
 */
#include "gui/exchange/SheetCommands.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <sstream>

#include "core/common/FileIO.h"
#include "core/exchange/SheetExport.h"
#include "core/exchange/SheetImport.h"
#include "core/folder/TeamFolder.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/TextConvert.h"
#include "gui/common/WorkProgress.h"
#include "gui/exchange/ExchangeMessages.h"
#include "gui/exchange/frmSheetChanges.h"
#include "gui/teamdata/TeamEdits.h"
#include "gui/teamdata/TeamOnShow.h"

namespace {

// At most this many problems are listed; the rest are counted in one closing line.
constexpr int kProblemsShown = 20;

bool DataFolderChosen(TeamOnShow* window) {
  if (window->dataFolderOpened()) return true;
  ShowInformation(window->dialogParent(), "Please open the data folder first (File > Open).");
  return false;
}

// The team files of the data folder, read with progress shown; the open
// file, when it is one of them, as the editor holds it (unsaved edits
// included). Packed files are left out. Empty when the reading failed or
// was stopped, after saying why.
struct FolderFiles {
  std::vector<drib::exchange::SheetTarget> targets;
  // Index-aligned with targets; import passes these bytes as the write condition for each file.
  std::vector<drib::Bytes> onDisk;  // each target's bytes as read
  // Stays -1 when no file is loaded or the open file lives in another folder.
  int openTarget = -1;              // the open file among them
  // Packed files skipped; export reports this count.
  int packed = 0;
  // False after a failed or cancelled read; callers must check it before using the other fields.
  bool read = false;
};

FolderFiles ReadFolder(TeamOnShow* window) {
  FolderFiles result;
  const QString folder = window->dataFolder();
  const drib::Expected<std::vector<std::filesystem::path>> paths = drib::folder::ListTeamFiles(ToPath(folder));
  if (!paths) {
    ShowError(window->dialogParent(), QString("Could not read the data folder \"%1\": %2")
                          .arg(QDir::toNativeSeparators(folder), QString::fromStdString(paths.error().reason)));
    return result;
  }
  const int total = int(paths.value().size());
  WorkProgress progress(window->dialogParent(), total, WorkProgress::Cancel::Offered);
  for (int i = 0; i < total; ++i) {
    const std::filesystem::path& path = paths.value()[static_cast<std::size_t>(i)];
    const QString name = FromPath(path.filename());
    // Cancel or a closed owner returns with read still false, so nothing is built from a partial
    // folder.
    if (!progress.Step(i, ProgressLabel("Reading", name, i, total))) return result;
    drib::Expected<drib::folder::FolderFile> file = drib::folder::ReadFolderFile(path);
    // A single unreadable file ends the whole read, so neither command ever works on part of the
    // folder.
    if (!file) {
      progress.Finish();
      ShowError(window->dialogParent(),
                QString("Could not read \"%1\": %2\nNothing was changed.")
                    .arg(QDir::toNativeSeparators(FromPath(path)), QString::fromStdString(file.error().reason)));
      return result;
    }
    // Packed files are only counted, never read into a target.
    if (file.value().packed) {
      ++result.packed;
      continue;
    }
    drib::folder::FolderFile& read = file.value();
    // Name, country and teams are moved into a target; the file's bytes go to onDisk at the same
    // index.
    result.targets.push_back({read.fileName, read.country, std::move(read.teams)});
    result.onDisk.push_back(std::move(read.image));
  }
  progress.Finish();
  // The open file as it is now: events ran while the files were read.
  const QFileInfo open(window->sourcePath());
  // A match needs a loaded file in this very folder and then the same file name; the editor's
  // teams then stand in for the ones read from disk.
  if (window->teamFileLoaded() && open.absoluteDir() == QDir(folder)) {
    for (std::size_t i = 0; i < result.targets.size(); ++i) {
      if (open.fileName() != QString::fromStdString(result.targets[i].fileName)) continue;
      result.openTarget = int(i);
      result.targets[i].teams = window->teamFile();
    }
  }
  result.read = true;
  return result;
}

// Writes the header, then each target's rows in folder order, into one string, and writes that
// string atomically; the result is the writer's error, or none.
std::optional<drib::IoError> WriteTable(const QString& path, drib::exchange::SheetKind kind, const FolderFiles& files) {
  std::ostringstream table;
  drib::exchange::WriteSheetHeader(table, kind);
  for (const drib::exchange::SheetTarget& target : files.targets)
    drib::exchange::WriteSheetRows(table, kind, target.fileName, target.country, target.teams, TextCodePage());
  const std::string text = table.str();
  return drib::WriteFileAtomically(ToPath(path), drib::Bytes(text.begin(), text.end()));
}

void ShowProblems(TeamOnShow* window, const QString& path, const std::vector<drib::exchange::SheetProblem>& problems) {
  QStringList lines;
  // With 25 problems, the first 20 are listed, followed by "... and 5 more.".
  for (int i = 0; i < int(problems.size()) && i < kProblemsShown; ++i) {
    const drib::exchange::SheetProblem& problem = problems[static_cast<std::size_t>(i)];
    QString where = problem.line ? QString("line %1").arg(problem.line) : QString();
    if (!problem.column.empty()) where += (where.isEmpty() ? "" : ", ") + QString::fromStdString(problem.column);
    lines << (where.isEmpty() ? "" : where + ": ") + QString::fromStdString(problem.reason);
  }
  if (int(problems.size()) > kProblemsShown)
    lines << QString("... and %1 more.").arg(int(problems.size()) - kProblemsShown);
  ShowError(window->dialogParent(), QString("Could not import \"%1\":\n%2\nNothing was changed.")
                        .arg(QDir::toNativeSeparators(path), lines.join('\n')));
}

}  // namespace

void ExportSpreadsheet(TeamOnShow* window) {
  if (!DataFolderChosen(window)) return;
  const QString playersPath = SaveFileDialog(window->dialogParent(), "CSV (Comma) Files(*.csv)", "*.csv", "Export Spreadsheet");
  if (playersPath.isEmpty()) return;
  const FolderFiles files = ReadFolder(window);
  // A failed or cancelled read has already told the user why; nothing is written.
  if (!files.read) return;
  const QFileInfo chosen(playersPath);
  // The teams table sits beside the chosen file: "players.csv" gives "players-teams.csv" in the
  // same folder.
  const QString teamsPath = QDir::toNativeSeparators(chosen.dir().filePath(chosen.completeBaseName() + "-teams.csv"));
  for (const auto& [path, kind] : {std::pair{playersPath, drib::exchange::SheetKind::Players},
                                   std::pair{teamsPath, drib::exchange::SheetKind::Teams}}) {
    // Players are written before teams. A failed players write stops before the teams file is
    // tried; a failed teams write leaves the players file written.
    if (const auto error = WriteTable(path, kind, files))
      return ShowError(window->dialogParent(), QString("Could not write \"%1\": %2")
                                   .arg(QDir::toNativeSeparators(path), QString::fromStdString(error->reason)));
  }
  QString text = QString("The players are in \"%1\" and the teams in \"%2\".").arg(playersPath, teamsPath);
  if (files.packed) text += QString("\n%1 packed team files were left out.").arg(files.packed);
  ShowInformation(window->dialogParent(), text);
}

void ImportSpreadsheet(TeamOnShow* window) {
  if (!DataFolderChosen(window)) return;
  const QString path = OpenFileDialog(window->dialogParent(), "CSV (Comma) Files(*.csv)", "*.csv", "Import Spreadsheet");
  if (path.isEmpty()) return;
  // The table is read before the folder, so a table that cannot be read costs no pass over the
  // folder.
  drib::Expected<drib::Bytes> table = drib::ReadWholeFile(ToPath(path));
  if (!table)
    return ShowError(window->dialogParent(), QString("Could not import \"%1\": %2\nNothing was changed.")
                                 .arg(QDir::toNativeSeparators(path), QString::fromStdString(table.error().reason)));
  const FolderFiles files = ReadFolder(window);
  if (!files.read) return;
  // The core gets the table under its bare file name with its bytes, plus the folder's targets to
  // compare against.
  const drib::exchange::SheetImport imported = drib::exchange::ImportSheets(
      {{QFileInfo(path).fileName().toStdString(), std::move(table).value()}}, files.targets, TextCodePage());
  if (!imported.ok()) return ShowProblems(window, path, imported.problems);
  if (imported.changes.empty()) return ShowInformation(window->dialogParent(), "The table holds no change.");
  // Anything but OK leaves the editor and every file untouched.
  frmSheetChanges changes(window->dialogParent(), imported, files.targets);
  if (changes.exec() != QDialog::Accepted) return;

  // The open file takes its changes as one step, to be saved or undone with
  // the others; every other file is written whole, now.
  const auto openChanged =
      std::find(imported.changedFiles.begin(), imported.changedFiles.end(), static_cast<std::size_t>(files.openTarget));
  if (files.openTarget >= 0 && openChanged != imported.changedFiles.end()) {
    {
      const UserEdit edit(window->edits(), "Import Spreadsheet");
      // The core's whole new image of the open file replaces the editor's copy inside the edit
      // guard.
      window->mutableTeamFile() = imported.files[*openChanged];
    }
    window->ListTeamNames(true);
    // With no current team (-1), the first team is shown.
    window->ShowTeam(std::max(window->currentTeamIndex(), 0));
  }
  QStringList failures;
  const int total = int(imported.changedFiles.size());
  // This writing offers no Cancel, so every changed file is attempted.
  WorkProgress progress(window->dialogParent(), total, WorkProgress::Cancel::NotOffered);
  for (int n = 0; n < total; ++n) {
    const std::size_t target = imported.changedFiles[static_cast<std::size_t>(n)];
    const QString name = QString::fromStdString(files.targets[target].fileName);
    progress.Step(n, ProgressLabel("Writing", name, n, total));
    // The open file already holds its changes in the editor and is not written here.
    if (int(target) == files.openTarget) continue;
    const std::filesystem::path file = ToPath(QDir(window->dataFolder()).filePath(name));
    // A file whose write fails is listed with its reason; the message below tells the user that
    // each such file is as it was.
    if (const auto error = drib::WriteFileAtomically(file, drib::TeamFileImage(imported.files[target]),
                                                     drib::UnchangedSinceRead(file, files.onDisk[target])))
      failures << QString("%1: %2").arg(name, QString::fromStdString(error->reason));
  }
  progress.Finish();
  // Failures are shown together only after every write has been tried; files that did write stay
  // written.
  if (!failures.isEmpty())
    ShowError(window->dialogParent(), QString("These team files were not written; each is as it was:\n%1").arg(failures.join('\n')));
}
