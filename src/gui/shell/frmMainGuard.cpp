// The edit history of the open file, the status bar (the unsaved mark, the
// next step, the file last written), the question before unsaved edits would
// be lost, and the file on disk changed by another program.
#include <algorithm>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>

#include "core/teamdata/ReferenceTables.h"
#include "gui/common/AppInfo.h"
#include "gui/common/TextConvert.h"
#include "gui/shell/frmMain.h"
#include "gui/teamdata/TeamEdits.h"

void frmMain::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName("stbMain");
  bar->setSizeGripEnabled(false);
  lblStatus = new QLabel(bar);
  lblStatus->setObjectName("lblStatus");
  bar->addWidget(lblStatus, 1);
  lblWritten = new QLabel(bar);
  lblWritten->setObjectName("lblWritten");
  lblWritten->setTextFormat(Qt::RichText);
  lblWritten->setOpenExternalLinks(true);
  bar->addPermanentWidget(lblWritten);
}

void frmMain::ShowWritten(const QString& path) {
  const QString link = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toHtmlEscaped();
  // The file's name fits the bar at any font size; the whole path is its tip.
  lblWritten->setText(QString("Wrote <a href=\"%1\">%2</a>").arg(link, QFileInfo(path).fileName().toHtmlEscaped()));
  lblWritten->setToolTip(QDir::toNativeSeparators(path) + "\nClick the name to open the file.");
}

void frmMain::CreateEditHistory() {
  journalPath_ = TakeJournal();
  // With the countries listed and no file open, the next step is a country;
  // with none listed, Open, which reads the data folder set before.
  const auto nextStep = [this] {
    if (cmbNTEAMS && cmbNTEAMS->count() > 0) return QString("Choose a country");
    if (dataFolderPath.isEmpty()) return QString("Ctrl+O chooses the data folder");
    return QString("Ctrl+O opens %1").arg(QDir::toNativeSeparators(dataFolderPath));
  };
  const auto journalStart = [this] { return TeamEdits::Window::JournalStart{sourcePath_, diskFile_.bytes}; };
  edits_ = new TeamEdits({teamFile_, [this](const drib::EditStep& step) { ShowRestored(step); }, mnuUndo, mnuRedo,
                          lblStatus, nextStep, journalPath_, journalStart},
                         this);
}

namespace {
// The file's name, with its country when the name is a country's: several
// team files may have unsaved edits in a day's work.
QString FileAndCountry(const QString& fileName) {
  const std::string country = drib::CountryOfFileName(fileName.toUpper().toStdString());
  return country.empty() ? fileName : QString("%1 (%2)").arg(fileName, QString::fromStdString(country));
}
}  // namespace

bool frmMain::MayCloseTeamFile() {
  if (!edits_->Unsaved()) return true;
  QMessageBox box(QMessageBox::Question, AppInfo::kTitle,
                  QString("Save changes to %1?").arg(FileAndCountry(edits_->fileName())),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  box.setDefaultButton(QMessageBox::Save);
  // Access keys, so that the answer can be typed.
  box.button(QMessageBox::Save)->setText("&Save");
  box.button(QMessageBox::Discard)->setText("&Discard");
  box.button(QMessageBox::Cancel)->setText("&Cancel");
  const int answer = box.exec();
  if (answer == QMessageBox::Discard) {
    edits_->Discarded();
    return true;
  }
  return answer == QMessageBox::Save && SaveTeamFile();
}

bool frmMain::MayOverwriteOnDisk() {
  if (!drib::ChangedSince(diskFile_, ToPath(sourcePath_))) return true;
  QMessageBox box(QMessageBox::Warning, AppInfo::kTitle,
                  QString("%1 has been changed on disk by another program since it was opened or saved.\n"
                          "Overwrite it with the team file as it is in the editor?")
                      .arg(QFileInfo(sourcePath_).fileName()),
                  QMessageBox::Save | QMessageBox::Cancel, this);
  box.button(QMessageBox::Save)->setText("Overwrite");
  box.setDefaultButton(QMessageBox::Cancel);
  return box.exec() == QMessageBox::Save;
}

void frmMain::RememberDiskFile() { diskFile_ = drib::TakeFileSnapshot(ToPath(sourcePath_)); }

void frmMain::SelectShownCountry() {
  const QSignalBlocker blocker(cmbNTEAMS);
  cmbNTEAMS->setCurrentIndex(shownCountry_ < cmbNTEAMS->count() ? shownCountry_ : -1);
}

// After an undo or a redo: the team list with the names as they are now, and
// the step's team on show. A step within one player of the team on show
// redraws that row alone.
// The focus stays where it was: showing a team puts it into the team list,
// where the next letter typed would show another team.
void frmMain::ShowRestored(const drib::EditStep& step) {
  const QPointer<QWidget> focused = QApplication::focusWidget();
  ShowRestoredTeam(step);
  if (focused && focused->isEnabled() && focused->isVisible()) focused->setFocus();
}

void frmMain::ShowRestoredTeam(const drib::EditStep& step) {
  const bool listed = cmbTeams->currentIndex() == currentTeamIndex_;
  ListTeamNames(true);
  const auto player = step.OnlyPlayer();
  if (player && listed && static_cast<int>(player->team) == currentTeamIndex_)
    return RefreshRow(static_cast<int>(player->player));
  if (teamFile_.teams.empty()) return;
  // A team the undo removed (Add Team) leaves the last team on show.
  const int last = static_cast<int>(teamFile_.teams.size()) - 1;
  const auto first = step.FirstTeam();
  const int team = first && *first < teamFile_.teams.size() ? static_cast<int>(*first)
                                                            : std::clamp(currentTeamIndex_, 0, last);
  {
    const QSignalBlocker blocker(cmbTeams);
    cmbTeams->setCurrentIndex(team);
  }
  ShowTeam(team);
}

void frmMain::RefreshRow(int r) {
  // As showing a team: no window events run until the row is shown.
  const ProgramFill fill(edits_);
  gridFilling_ = true;
  ShowPlayerRow(r, CurrentTeam()->players[static_cast<std::size_t>(r)], [] { return true; });
  gridFilling_ = false;
  DrawTeamRating();
}
