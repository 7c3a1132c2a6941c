// Players, "Find Player": the search window and showing what it found.
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "core/shell/WindowPlacement.h"
#include "core/teamdata/ReferenceTables.h"
#include "gui/common/Controls.h"
#include "gui/findplayer/frmFindPlayer.h"
#include "gui/shell/frmMain.h"

void frmMain::ShowFindPlayer() {
  if (!findPlayer_) {
    findPlayer_ = new frmFindPlayer(this);
    connect(findPlayer_, &frmFindPlayer::resultChosen, this, &frmMain::ShowFoundTeam);
    // Placed once; closed and opened again, it stays where the user put it.
    PlaceBesideMainWindow(findPlayer_);
  }
  findPlayer_->ReadFolder(dataFolderOpened_ ? dataFolderPath : QString());
  findPlayer_->show();
  findPlayer_->raise();
  findPlayer_->activateWindow();
}

// Beside the main window, or centred on it below its menus when the screen
// has no room beside it.
void frmMain::PlaceBesideMainWindow(QWidget* tool) {
  const QScreen* screen = this->screen();
  if (!screen) return;
  const auto rect = [](const QRect& r) { return drib::ScreenRect{r.x(), r.y(), r.width(), r.height()}; };
  // The tool has no frame yet: take the main window's frame as its measure.
  const QSize frame = frameGeometry().size() - geometry().size();
  const QSize size = tool->size() + frame;
  const int menusBottom = menuBar()->mapToGlobal(QPoint(0, menuBar()->height())).y();
  const drib::ScreenPoint at =
      drib::PlaceBeside(rect(frameGeometry()), size.width(), size.height(), rect(screen->availableGeometry()), menusBottom);
  tool->move(at.x, at.y);
}

// Opens the found team's country as a pick in the country list would, then
// the team as a pick in the team list would, and puts the focus into the
// player's name box. A file whose number has no country opens as
// "Load Team File" opens it.
void frmMain::ShowFoundTeam(const QString& fileName, int team, int player) {
  const QString country = QString::fromStdString(drib::CountryOfFileName(fileName.toUpper().toStdString()));
  const int countryIndex = country.isEmpty() ? -1 : cmbNTEAMS->findText(country);
  const QString path = dataFolderPath + fileName;
  if (countryIndex >= 0) {
    SelectListIndex(cmbNTEAMS, countryIndex);
  } else {
    if (!MayCloseTeamFile()) return;
    {
      const QSignalBlocker blocker(cmbNTEAMS);
      cmbNTEAMS->setCurrentIndex(-1);
    }
    LoadTeamFile(path, false);
    ShowFileCommands();
  }
  // The file may have changed or been packed since the search read it.
  if (QFileInfo(sourcePath_).fileName().compare(fileName, Qt::CaseInsensitive) != 0 || team < 0 ||
      team >= cmbTeams->count())
    return;
  SelectListIndex(cmbTeams, team);
  activateWindow();
  if (player >= 0 && player < kRows) {
    rows_[static_cast<std::size_t>(player)].txtPlayer->setFocus();
    KeepOffRow(findPlayer_, rows_[static_cast<std::size_t>(player)].txtPlayer->parentWidget());
  } else {
    cmbTeams->setFocus();
  }
}

// Moves the tool window above or below the row, where there is more room,
// when it covers the row.
void frmMain::KeepOffRow(QWidget* tool, const QWidget* row) {
  if (!tool || !tool->isVisible() || !screen()) return;
  const QRect shown(row->mapToGlobal(QPoint(0, 0)), row->size());
  const QRect frame = tool->frameGeometry();
  if (!frame.intersects(shown)) return;
  const QRect screenArea = screen()->availableGeometry();
  const bool above = shown.top() - screenArea.top() >= screenArea.bottom() - shown.bottom();
  const int top = above ? shown.top() - frame.height() : shown.bottom() + 1;
  const int clamped = std::clamp(top, screenArea.top(), std::max(screenArea.top(), screenArea.bottom() + 1 - frame.height()));
  tool->move(tool->pos() + QPoint(0, clamped - frame.top()));
}
