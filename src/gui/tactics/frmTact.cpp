/*
 * Runs the Team Index dialog, which writes a team's formation and line-up straight into the
 * referenced team record. The list has one row per line-up place and the pitch one label per mark;
 * both are redrawn from the team after each change. A place is chosen by a click, a change of
 * selection, or Space or Enter, and goes to exchange_; when it reports an exchange, the list is
 * rebuilt with the cursor on that place. AttachTeamIndex opens the dialog modally inside one user
 * edit, so all its changes undo as a single step.
 */
#include "gui/tactics/frmTact.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "core/shell/DesignScale.h"
#include "gui/common/FontScaling.h"
#include "gui/common/TextConvert.h"
#include "gui/common/WindowIcon.h"
#include "gui/teamdata/TeamEdits.h"
#include "gui/teamdata/TeamOnShow.h"

namespace {
constexpr int kPitchBorder = 2;
constexpr int kMarkSize = 12;
// A mark's number is centred on its place, in a label wide enough for two
// digits of the marks' font.
constexpr int kMarkTextWidth = 18;
constexpr int kMarkFontPixels = 9;
const QString kHint =
    "Choose a player then choose another to exchange positions. Try to have in the last places the numbers "
    "12,13,14,15,16";

// Returns the widget with its own type, so callers can keep using the members of the derived
// class.
template <class Widget>
Widget* Place(Widget* widget, const QString& name, const QRect& geometry) {
  widget->setObjectName(name);
  widget->setGeometry(geometry);
  return widget;
}
}  // namespace

frmTact::frmTact(drib::TeamRecord& team, QWidget* owner) : QDialog(owner), team_(team) {
  setObjectName("frmTact");
  setWindowTitle("Team Index");
  setWindowIcon(MainWindowIcon());
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setModal(true);
  setFixedSize(560, 300);

  auto* hint = Place(new QLabel(kHint, this), "Label1", QRect(10, 10, 150, 200));
  hint->setWordWrap(true);
  hint->setAlignment(Qt::AlignTop | Qt::AlignLeft);

  lstIndex = Place(new QListWidget(this), "lstIndex", QRect(170, 10, 190, 280));
  // The viewport sees mouse presses before the selection moves, and the list itself sees key
  // presses before its default navigation.
  lstIndex->viewport()->installEventFilter(this);
  lstIndex->installEventFilter(this);
  // A change of selection chooses a place, by mouse or keyboard; a click on
  // the row already selected chooses it again. (The list's current row alone
  // moves when it takes the focus, which chooses nothing.)
  connect(lstIndex, &QListWidget::itemSelectionChanged, this, [this] {
    if (const int row = SelectedRow(); row >= 0) ChoosePlace(row);
  });
  // rowBeforePress_, taken at the press, tells a click on the row that was already selected (no
  // selection change) from one the lambda above has already handled.
  connect(lstIndex, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = lstIndex->row(item);
    if (row == rowBeforePress_) ChoosePlace(row);
  });

  auto* frame = Place(new QGroupBox("TACTIC", this), "Frame2", QRect(370, 4, 180, 290));
  cmbTact = Place(new QComboBox(frame), "cmbTact", QRect(12, 22, 156, 24));
  for (const drib::Formation& formation : drib::FormationTable)
    cmbTact->addItem(QString::fromLatin1(formation.name.data(), static_cast<int>(formation.name.size())));
  cmbTact->setCurrentIndex(-1);
  connect(cmbTact, &QComboBox::activated, this, &frmTact::ChooseFormation);

  // The pitch picture is 150 by 200, plus the frame on each side, so the label is 154 by 204.
  picPitch = Place(new QLabel(frame), "picPitch", QRect(13, 54, 150 + 2 * kPitchBorder, 200 + 2 * kPitchBorder));
  picPitch->setPixmap(QPixmap(":/pictures/pitch.bmp"));
  picPitch->setFrameStyle(QFrame::Box | QFrame::Plain);
  picPitch->setLineWidth(kPitchBorder);
  GrowWithWindow(picPitch);
  QFont markFont = font();
  markFont.setPixelSize(drib::ScaledLength(kMarkFontPixels, UserFontScale()));
  markFont.setBold(true);
  for (std::size_t m = 0; m < lblP.size(); ++m) {
    const drib::PitchMarkPosition at = drib::kPitchMarkPositions[m];
    // The label is wider than the mark, so it is shifted left by half the difference. For example,
    // at.x 50 gives x = 2 + 50 - 3 = 49, and the label's centre at 58 is the mark's centre.
    QLabel* mark = Place(new QLabel(picPitch), QString("lblP_%1").arg(m),
                         QRect(kPitchBorder + at.x - (kMarkTextWidth - kMarkSize) / 2, kPitchBorder + at.y,
                               kMarkTextWidth, kMarkSize));
    mark->setAlignment(Qt::AlignCenter);
    mark->setFont(markFont);
    mark->setStyleSheet("color: white; background: transparent;");
    lblP[m] = mark;
  }

  FillPlaces();
  // A stored index beyond the table leaves the list empty and the team untouched. setCurrentIndex
  // does not emit activated, so ChooseFormation is called directly.
  if (team_.tacticIndex() < drib::kFormationCount) {
    cmbTact->setCurrentIndex(team_.tacticIndex());
    ChooseFormation(team_.tacticIndex());
  }
  RedrawPitch();
  ScaleToUserFont(this);
}

// By keyboard the arrow keys move the cursor without choosing, and Space or
// Enter chooses the place under it.
bool frmTact::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lstIndex->viewport() && event->type() == QEvent::MouseButtonPress)
    rowBeforePress_ = SelectedRow();
  if (watched == lstIndex && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // With no current row, the cursor counts as the first row.
    const int current = std::max(lstIndex->currentRow(), 0);
    const int last = lstIndex->count() - 1;
    int next = -1;
    switch (key->key()) {
      case Qt::Key_Up: next = std::max(current - 1, 0); break;
      case Qt::Key_Down: next = std::min(current + 1, last); break;
      case Qt::Key_Home: next = 0; break;
      case Qt::Key_End: next = last; break;
      case Qt::Key_Space:
      case Qt::Key_Return:
      case Qt::Key_Enter: {
        {
          const QSignalBlocker blocker(lstIndex);
          lstIndex->setCurrentRow(current, QItemSelectionModel::ClearAndSelect);
        }
        ChoosePlace(current);
        return true;
      }
      // Other keys keep the list's usual handling.
      default: return QDialog::eventFilter(watched, event);
    }
    // NoUpdate moves only the cursor and leaves the selection alone, so navigating chooses
    // nothing.
    lstIndex->setCurrentRow(next, QItemSelectionModel::NoUpdate);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmTact::FillPlaces(int current) {
  // Blocked, so that clearing and refilling the list chooses no place. rowBeforePress_ is reset
  // because the old selection is gone.
  const QSignalBlocker blocker(lstIndex);
  lstIndex->clear();
  for (std::size_t place = 0; place < drib::kLineupPlaces; ++place)
    lstIndex->addItem(FromCodePage(drib::LineupRowText(team_, place)));
  lstIndex->clearSelection();
  if (current >= 0) lstIndex->setCurrentRow(current, QItemSelectionModel::NoUpdate);
  rowBeforePress_ = -1;
}

int frmTact::SelectedRow() const {
  const QList<QListWidgetItem*> selected = lstIndex->selectedItems();
  return selected.isEmpty() ? -1 : lstIndex->row(selected.first());
}

void frmTact::RedrawPitch() {
  const auto texts = drib::PitchMarkTexts(team_);
  for (std::size_t m = 0; m < lblP.size(); ++m) lblP[m]->setText(QString::fromStdString(texts[m]));
}

void frmTact::ChoosePlace(int place) {
  // The cursor stays on the place just exchanged.
  if (exchange_.Choose(team_, static_cast<std::size_t>(place))) FillPlaces(place);
  RedrawPitch();
}

void frmTact::ChooseFormation(int index) {
  // A negative index writes nothing.
  if (index < 0) return;
  team_.setTacticIndex(static_cast<std::uint8_t>(index));
  RedrawPitch();
}

void AttachTeamIndex(TeamOnShow* window, QPushButton* cmdLoadIndex) {
  QObject::connect(cmdLoadIndex, &QPushButton::clicked, cmdLoadIndex, [window] {
    drib::TeamRecord* team = window->CurrentTeam();
    if (!team) return;
    // Everything the dialog changes is one step.
    const UserEdit edit(window->edits(), "Team Index");
    QWidget* parent = window->dialogParent();
    frmTact dialog(*team, parent);
    dialog.move(parent->geometry().center() - dialog.rect().center());
    dialog.exec();
  });
}
