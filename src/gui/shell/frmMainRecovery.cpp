// The crash recovery journal: where it lives, and what the next start does
// with one left by a run that ended with unsaved edits.
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>

#include "core/common/FileIO.h"
#include "core/teamdata/EditJournal.h"
#include "gui/common/AppInfo.h"
#include "gui/common/TextConvert.h"
#include "gui/shell/frmMain.h"
#include "gui/teamdata/TeamEdits.h"

namespace {

// Beside config.ini: the program folder, or the user's own for an installed
// editor. Each editor running at the same time has a journal of its own,
// held by a lock file while it runs: recovery.journal, recovery-2.journal and
// so on. A lock whose editor has ended (crashed, killed) is taken over.
constexpr int kJournalSlots = 9;

QString JournalName(int slot) {
  return slot == 1 ? QString("recovery.journal") : QString("recovery-%1.journal").arg(slot);
}

// A name beside `path` that no file has yet.
QString CopyBeside(const QString& path) {
  QString copy = path + ".recovered";
  for (int n = 2; QFileInfo::exists(copy); ++n) copy = QString("%1.recovered-%2").arg(path).arg(n);
  return copy;
}

}  // namespace

QString frmMain::TakeJournal() {
  const QDir folder(AppInfo::ProgramFolder());
  for (int slot = 1; slot <= kJournalSlots; ++slot) {
    auto lock = std::make_unique<QLockFile>(folder.filePath(JournalName(slot) + ".lock"));
    lock->setStaleLockTime(0);  // stale only when its editor is gone, however long it ran
    if (lock->tryLock()) {
      journalLock_ = std::move(lock);
      return folder.filePath(JournalName(slot));
    }
  }
  // Every journal taken by a running editor: this one keeps none.
  return QString();
}

void frmMain::OfferRecovery() {
  const QString journalPath = journalPath_;
  if (journalPath.isEmpty() || !QFileInfo::exists(journalPath)) return;
  const drib::Expected<drib::Bytes> bytes = drib::ReadWholeFile(ToPath(journalPath), drib::kMaxJournalSize);
  const drib::Expected<drib::Journal> read =
      bytes ? drib::DecodeJournal(bytes.value()) : drib::Expected<drib::Journal>(bytes.error());
  if (!read) {
    // Kept under another name for whoever wants to look at it; never offered again.
    const QString kept = CopyBeside(journalPath);
    QFile::rename(journalPath, kept);
    ShowFileError("Could not read the recovery journal", kept, QString::fromStdString(read.error().reason));
    return;
  }
  const drib::Journal& journal = read.value();
  if (journal.steps.empty()) {
    QFile::remove(journalPath);
    return;
  }
  const QString filePath = QString::fromStdString(journal.filePath);
  const QString fileName = QFileInfo(filePath).fileName();
  const QString when =
      QDateTime::fromSecsSinceEpoch(journal.steps.back().time).toString("yyyy-MM-dd HH:mm:ss");
  const drib::Expected<drib::Bytes> onDisk = drib::ReadWholeFile(ToPath(filePath));
  const bool unchanged = onDisk && onDisk.value() == journal.opened;
  const QString copy = unchanged ? QString() : CopyBeside(filePath);

  QString question = QString("Recover unsaved changes to %1 from %2?").arg(fileName, when);
  if (!unchanged)
    question += QString("\n\n%1 has been changed on disk since, so they are not made to it: Recover opens a copy "
                        "of the file as it was, %2, beside it, with the changes made to that copy.")
                    .arg(fileName, QFileInfo(copy).fileName());
  QMessageBox box(QMessageBox::Question, AppInfo::kTitle, question, QMessageBox::NoButton, this);
  QPushButton* recover = box.addButton("Recover", QMessageBox::AcceptRole);
  QAbstractButton* discard = box.addButton(QMessageBox::Discard);
  box.setDefaultButton(recover);
  box.exec();
  // Without an answer (the editor closed at the system's request) the
  // journal waits for the next start.
  if (box.clickedButton() == discard) QFile::remove(journalPath);
  if (box.clickedButton() != recover) return;

  QString recovered = filePath;
  if (!unchanged) {
    if (const auto error = drib::WriteFileAtomically(ToPath(copy), journal.opened)) {
      ShowFileError("Could not make the copy for the recovered changes", copy,
                    QString::fromStdString(error->reason) + "\nThe recovery journal is kept for the next start.");
      return;
    }
    recovered = copy;
  }
  // The file as the user left it: opened as Load Team File opens it, then
  // each step made again, to be undone or saved. The journal goes on for
  // that file.
  LoadTeamFile(recovered, false);
  if (sourcePath_ != recovered) return;
  edits_->Replay(journal);
  cmdSave->setEnabled(true);
  mnuSave->setEnabled(true);
  cmdLoadIndex->setEnabled(true);
  ListTeamNames(false);
  if (teamFile_.teams.empty()) return;
  // The team of the last step on show.
  const auto& runs = journal.steps.back().runs;
  const std::size_t offset = runs.empty() ? 0 : runs.front().offset;
  const std::size_t team = offset < drib::TeamFile::kRecordsOffset
                               ? 0
                               : (offset - drib::TeamFile::kRecordsOffset) / drib::TeamRecord::kSize;
  const int shown = static_cast<int>(std::min(team, teamFile_.teams.size() - 1));
  {
    const QSignalBlocker blocker(cmbTeams);
    cmbTeams->setCurrentIndex(shown);
  }
  ShowTeam(shown);
}
