#include "gui/packing/UnpackRuns.h"

#include <QDir>
#include <QProcess>
#include <QAbstractButton>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/teamdata/FoldersToPack.h"
#include "core/teamdata/UnpackRecordListing.h"
#include "gui/common/AppInfo.h"
#include "gui/common/MessageText.h"
#include "gui/common/ReportBox.h"
#include "gui/common/TextConvert.h"
#include "gui/packing/Packer.h"

namespace {
// How long the close-down waits for a stopped unpack to end.
constexpr int kStopWaitMs = 10000;
// How long a pack of a data folder may take before the editor stops waiting:
// far more than the largest data folder needs.
constexpr int kPackWaitMs = 300000;
// Names shown in a message; the rest are counted there and listed in its details.
constexpr int kNamesShown = 8;
// Held by each running editor in its program folder.
constexpr const char* kRunLockName = "dribbledesk.lock";

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

QStringList FilesLeftUnpacked(const QString& folder) {
  QStringList names;
  for (const std::string& name : drib::FilesLeftUnpacked(ToPath(folder))) names << QString::fromStdString(name);
  return names;
}

QString NamesText(const QStringList& names) {
  QString text = names.mid(0, kNamesShown).join(", ");
  if (names.size() > kNamesShown) text += QString(" and %1 more").arg(names.size() - kNamesShown);
  return text;
}

// pp's first complaint, without its name.
QString FirstError(const QByteArray& errors) {
  QString first = QString::fromLocal8Bit(errors).section('\n', 0, 0);
  if (first.startsWith("pp: ")) first.remove(0, 4);
  return first;
}

std::filesystem::path ProgramFolderPath() { return ToPath(AppInfo::ProgramFolder()); }

bool SameFolder(const QString& a, const QString& b) {
  return QDir::cleanPath(QDir(a).absolutePath()) == QDir::cleanPath(QDir(b).absolutePath());
}
bool ContainsFolder(const QStringList& folders, const QString& folder) {
  return std::any_of(folders.begin(), folders.end(), [&folder](const QString& f) { return SameFolder(f, folder); });
}
}  // namespace

UnpackRuns::UnpackRuns(QWidget* owner) : QObject(owner), owner_(owner) {}

UnpackRuns::~UnpackRuns() = default;

bool UnpackRuns::Start(const QStringList& arguments, const QString& folder, bool packAtClose) {
  // Listed before pp starts: a run killed from here on still leaves the folder to pack.
  if (packAtClose) ListToPack(folder, true);
  QString whyNot;
  QProcess* run = StartPacker(arguments, folder, this, &whyNot);
  if (!run) {
    ReportError(QString("The packer \"%1\" could not be started: %2.\nNothing was unpacked.")
               .arg(Native(PackerPath()), whyNot),
           {});
    if (packAtClose && !ContainsFolder(foldersToPack_, folder)) ListToPack(folder, false);
    return false;
  }
  running_.append(run);
  if (packAtClose && !ContainsFolder(foldersToPack_, folder)) foldersToPack_.append(folder);
  connect(run, &QProcess::finished, this, [this, run, folder] { Finished(run, folder); });
  return true;
}

void UnpackRuns::Finished(QProcess* run, const QString& folder) {
  running_.removeOne(run);
  run->deleteLater();
  const QStringList errors =
      QString::fromLocal8Bit(run->readAllStandardError()).split('\n', Qt::SkipEmptyParts);
  if (run->exitStatus() == QProcess::NormalExit && run->exitCode() == 0) return;
  if (errors.isEmpty()) {
    ReportError(QString("Unpacking the files in \"%1\" failed: the packer stopped without giving a reason.")
               .arg(Native(folder)),
           {});
    return;
  }
  QString first = errors.first();
  if (first.startsWith("pp: ")) first.remove(0, 4);
  QString text = QString("Not every file in \"%1\" could be unpacked.\n%2").arg(Native(folder), first);
  if (errors.size() > 1) text += QString("\nAnd %1 more: see the details.").arg(errors.size() - 1);
  text += "\nThe files named are left as they were.";
  ReportError(text, errors.size() > 1 ? errors : QStringList());
}

// Shown without waiting in an event loop of its own: the window may close meanwhile.
void UnpackRuns::ReportError(const QString& text, const QStringList& details) {
  QMessageBox* box = MakeReportBox(owner_, QMessageBox::Critical, text, details);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void UnpackRuns::ListToPack(const QString& folder, bool listed) {
  std::vector<std::filesystem::path> folders = drib::ReadFoldersToPack(ProgramFolderPath());
  const auto same = [&folder](const std::filesystem::path& entry) {
    return SameFolder(FromPath(entry), folder);
  };
  const bool present = std::any_of(folders.begin(), folders.end(), same);
  if (listed == present) return;
  if (listed)
    folders.push_back(ToPath(folder));
  else
    folders.erase(std::remove_if(folders.begin(), folders.end(), same), folders.end());
  // Not being able to keep the list costs only the offer at the next start;
  // the pack at close does not depend on it.
  drib::WriteFoldersToPack(ProgramFolderPath(), folders);
}

void UnpackRuns::OfferLeftOvers() {
  runLock_ = std::make_unique<QLockFile>(QDir(AppInfo::ProgramFolder()).filePath(kRunLockName));
  if (!runLock_->tryLock(0)) return;
  for (const std::filesystem::path& entry : drib::ReadFoldersToPack(ProgramFolderPath())) {
    const QString folder = FromPath(entry);
    const QStringList left = FilesLeftUnpacked(folder);
    if (left.isEmpty()) {
      ListToPack(folder, false);
      continue;
    }
    const QString text =
        QString("An earlier run of the editor unpacked Amiga files in \"%1\" and ended before it packed them "
                "again: %2.\nPack them now, or keep them unpacked until the editor closes?")
            .arg(Native(folder), NamesText(left));
    QMessageBox box(QMessageBox::Question, AppInfo::kTitle, KeepNamesWhole(text, left), QMessageBox::Yes | QMessageBox::No,
                    owner_);
    if (left.size() > kNamesShown) box.setDetailedText(left.join('\n'));
    box.button(QMessageBox::Yes)->setText("&Pack Now");
    box.button(QMessageBox::No)->setText("&Keep Unpacked");
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() == QMessageBox::Yes) {
      Pack(folder, Report::FilesLeftUnpacked);
    } else if (!ContainsFolder(foldersToPack_, folder)) {
      foldersToPack_.append(folder);
    }
  }
}

bool UnpackRuns::Pack(const QString& folder, Report report) {
  QString whyNot, reason;
  const std::unique_ptr<QProcess> run(StartPacker({"p", "*.*"}, folder, nullptr, &whyNot));
  if (!run) {
    reason = QString("The packer \"%1\" could not be started: %2.").arg(Native(PackerPath()), whyNot);
  } else if (!run->waitForFinished(kPackWaitMs)) {
    run->kill();  // pp replaces each file whole or not at all
    run->waitForFinished(kStopWaitMs);
    reason = "The packer did not finish in time and was stopped.";
  } else if (run->exitStatus() != QProcess::NormalExit || run->exitCode() != 0) {
    reason = FirstError(run->readAllStandardError());
  }
  const QStringList left = FilesLeftUnpacked(folder);
  // A complaint about a file pp never unpacked leaves nothing unpacked.
  if (left.isEmpty()) {
    ListToPack(folder, false);
    return true;
  }
  if (report == Report::Never) return false;
  QString text = QString("These Amiga files in \"%1\" stay unpacked: %2.").arg(Native(folder), NamesText(left));
  if (!reason.isEmpty()) text += "\n" + reason;
  text += "\nThe editor offers to pack them again when it next starts.";
  std::unique_ptr<QMessageBox> box(
      MakeReportBox(owner_, QMessageBox::Warning, KeepNamesWhole(text, left), left.size() > kNamesShown ? left : QStringList()));
  box->exec();
  return false;
}

void UnpackRuns::CloseDown(Report report) {
  for (QProcess* run : running_) {
    run->disconnect(this);
    run->kill();  // pp replaces each file whole or not at all, so it may be stopped anywhere
    run->waitForFinished(kStopWaitMs);
  }
  running_.clear();
  for (const QString& folder : foldersToPack_) Pack(folder, report);
  foldersToPack_.clear();
}
