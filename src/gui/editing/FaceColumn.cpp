/*
 * Turns a column of labels, one per player row, into face controls. An event filter on each label
 * sends mouse gestures through drib::FaceMouseAction, and keys through KeyPressed, to stepping the
 * face, showing the player's photo or opening the players menu. The face numbers and the menu row
 * are the caller's, held by reference, and a step writes the position and face, encoded together,
 * back into the team record. Access supplies the editable team, the edit record, row positions,
 * player names and the menu; stepping and the photo do nothing while editableTeam() returns null.
 */
#include "gui/editing/FaceColumn.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

#include "core/editing/FaceRules.h"
#include "core/shell/SideFiles.h"
#include "core/teamdata/PositionFace.h"
#include "gui/common/AppInfo.h"
#include "gui/common/TextConvert.h"
#include "gui/editing/PhotoFile.h"
#include "gui/editing/frmPor.h"
#include "gui/teamdata/TeamEdits.h"

namespace {

// Each face is a 16-by-16 square of the strip, face n starting at x = 16 n; face 3, for example,
// is copied from x = 48.
constexpr int kFaceSize = 16;

const QPixmap& FaceStrip() {
  // The strip is loaded once, on first use, and shared by every row.
  static const QPixmap strip(":/pictures/faces.bmp");
  return strip;
}

// The photo file of that name in the photo folder, whatever the case of its
// letters; empty when there is none.
QString FindPhoto(const QString& name) {
  const QString folder = QDir(AppInfo::ProgramFolder()).filePath(drib::kPhotoFolderName);
  const std::optional<std::filesystem::path> found = drib::FindFileWithoutCase(ToPath(folder), name.toStdString());
  return found ? FromPath(*found) : QString();
}

drib::MouseButton ButtonOf(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return drib::MouseButton::Left;
  if (button == Qt::RightButton) return drib::MouseButton::Right;
  // Middle and extra buttons become Other, and FaceMouseAction decides what they do.
  return drib::MouseButton::Other;
}

}  // namespace

FaceColumn::FaceColumn(QWidget* window, const std::array<QLabel*, kRows>& pictures, std::array<int, kRows>& rowFaces,
                       int& menuRow, Access access)
    : QObject(window), window_(window), pictures_(pictures), rowFaces_(rowFaces), menuRow_(menuRow),
      access_(std::move(access)), menuTitle_(new QAction(this)), menuTitleSeparator_(new QAction(this)) {
  setObjectName("faceColumn");
  const QString gestures =
      "Click or Space: next face\nShift+click: player photo\nRight click, Menu key or Shift+F10: player menu";
  for (QLabel* picture : pictures_) {
    picture->installEventFilter(this);
    picture->setToolTip(gestures);
    // StrongFocus lets each face take the focus by Tab and by click, which the key handling and
    // the focus box depend on.
    picture->setFocusPolicy(Qt::StrongFocus);
  }
  // The row the focus is in is the row the Players menu acts on.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    for (std::size_t r = 0; r < pictures_.size(); ++r) {
      const QWidget* row = pictures_[r]->parentWidget();
      // Focus that lands outside every row, or leaves the application (now is null), leaves
      // menuRow as it was.
      if (now && (now == row || row->isAncestorOf(now))) menuRow_ = static_cast<int>(r);
    }
  });
  // Disabled, the title reads as a heading and cannot be triggered; the title and its separator
  // are in the menu only while it was opened from a face.
  menuTitle_->setObjectName("mnuPlayerOfRow");
  menuTitle_->setEnabled(false);
  menuTitleSeparator_->setSeparator(true);
  // Opened from the menu bar, the menu acts on the row last chosen here and
  // names none.
  if (access_.playersMenu)
    connect(access_.playersMenu, &QMenu::aboutToHide, this, [this] {
      // Taking them out on hide means the next opening from the menu bar shows the plain menu.
      access_.playersMenu->removeAction(menuTitle_);
      access_.playersMenu->removeAction(menuTitleSeparator_);
    });
}

void FaceColumn::DrawFace(int r) {
  const int face = rowFaces_[static_cast<std::size_t>(r)];
  pictures_[static_cast<std::size_t>(r)]->setPixmap(FaceStrip().copy(kFaceSize * face, 0, kFaceSize, kFaceSize));
}

bool FaceColumn::eventFilter(QObject* watched, QEvent* event) {
  // Only the face labels are handled; events of any other watched object pass on untouched.
  const auto row = std::find(pictures_.begin(), pictures_.end(), watched);
  if (row == pictures_.end()) return false;
  const int r = static_cast<int>(row - pictures_.begin());
  switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      // A box round the face that has the focus.
      (*row)->setFrameShape(event->type() == QEvent::FocusIn ? QFrame::Box : QFrame::NoFrame);
      // Returning false lets the label itself still receive the focus event.
      return false;
    case QEvent::KeyPress: return KeyPressed(r, *static_cast<QKeyEvent*>(event));
    default: break;
  }
  // Presses and releases both go to FaceMouseAction, which decides on which of the two each
  // gesture acts.
  const bool press = event->type() == QEvent::MouseButtonPress;
  if (!press && event->type() != QEvent::MouseButtonRelease) return false;

  const auto* mouse = static_cast<QMouseEvent*>(event);
  const Qt::KeyboardModifiers held = mouse->modifiers();
  const drib::HeldKeys keys{held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier),
                            held.testFlag(Qt::AltModifier)};
  const drib::FaceAction action =
      drib::FaceMouseAction(press ? drib::MouseEvent::Press : drib::MouseEvent::Release, ButtonOf(mouse->button()),
                            keys, photoPopupOpen(), access_.editableTeam() != nullptr);
  switch (action) {
    case drib::FaceAction::ShowPhoto: ShowPlayerPhoto(r); break;
    case drib::FaceAction::NextFace: StepFace(r); break;
    case drib::FaceAction::PlayersMenu: OpenPlayersMenu(r, QCursor::pos()); break;
    case drib::FaceAction::Nothing: break;
  }
  // A gesture that did something is consumed, so the label does nothing more with it; Nothing
  // passes it on.
  return action != drib::FaceAction::Nothing;
}

// Space and Enter step the face, Up and Down move to the next row's face, the
// Menu key and Shift+F10 open the player menu below the face.
bool FaceColumn::KeyPressed(int r, const QKeyEvent& key) {
  // The menu keys are tested before the modifier check below, because Shift+F10 carries a
  // modifier.
  const bool menuKey = key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
  if (menuKey) {
    QLabel* picture = pictures_[static_cast<std::size_t>(r)];
    OpenPlayersMenu(r, picture->mapToGlobal(QPoint(0, picture->height())));
    return true;
  }
  // Any modifier other than the keypad one hands the key on; the Enter key on the keypad therefore
  // still steps the face.
  if (key.modifiers() & ~Qt::KeypadModifier) return false;
  switch (key.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (access_.editableTeam()) StepFace(r);
      // Space and Enter are consumed even when the team cannot be edited.
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
      // Down in row 0 focuses row 1; Up in the first row or Down in the last changes nothing, but
      // the key is still consumed.
      const int next = r + (key.key() == Qt::Key_Down ? 1 : -1);
      // The move of focus also sets menuRow, through the focusChanged handler.
      if (next >= 0 && next < kRows) pictures_[static_cast<std::size_t>(next)]->setFocus(Qt::TabFocusReason);
      return true;
    }
    default: return false;
  }
}

void FaceColumn::StepFace(int r) {
  // The UserEdit is made before the team is checked, so it spans the whole step, including the
  // early return.
  const UserEdit edit(access_.edits, "Face");
  drib::TeamRecord* team = access_.editableTeam();
  if (!team) return;
  int& face = rowFaces_[static_cast<std::size_t>(r)];
  // The face is stepped and redrawn even when the row has no position; the team record takes it
  // only when positionOf gives 0 or more, since the face is stored encoded together with the
  // position.
  face = drib::NextFace(face);
  DrawFace(r);
  const int position = access_.positionOf(r);
  if (position >= 0)
    team->players[static_cast<std::size_t>(r)].setPositionFace(drib::EncodePositionFace(position, face));
}

void FaceColumn::ShowPlayerPhoto(int r) {
  const drib::TeamRecord* team = access_.editableTeam();
  if (!team) return;
  // The photo's file name comes from the team's general number and the player's shirt number.
  const std::string name =
      drib::PhotoFileName(team->generalNumber(), team->players[static_cast<std::size_t>(r)].shirtNumber());
  const QString path = FindPhoto(QString::fromStdString(name));
  // A photo that cannot be read counts as no photo.
  const QPixmap photo = path.isEmpty() ? QPixmap() : QPixmap::fromImage(ReadPhoto(path));
  if (photo.isNull()) return;

  // The dialog is a child of window_ and may be destroyed while exec runs; the QPointer then reads
  // null, and deleting null does nothing.
  QPointer<frmPor> window = new frmPor(photo, window_);
  // Kept so that ClosePhoto can reject the dialog while its exec is still running.
  photo_ = window;
  // Centres the photo window on the cursor: its top-left corner sits half the window's size up and
  // to the left.
  window->move(QCursor::pos() - QPoint(frmPor::kSize / 2, frmPor::kSize / 2));
  // The main window may be closed, and this column with it, while the photo
  // is up; nothing of this object is touched after it.
  window->exec();
  delete window.data();
}

void FaceColumn::ClosePhoto() {
  // Does nothing when no photo is up.
  if (photo_) photo_->reject();
}

void FaceColumn::OpenPlayersMenu(int r, const QPoint& at) {
  // The row is recorded before the menu check, so it is remembered even when there is no menu.
  menuRow_ = r;
  QMenu* menu = access_.playersMenu;
  if (!menu) return;
  const QString name = access_.playerNameOf ? access_.playerNameOf(r).trimmed() : QString();
  // Row index 2 with the name "Smith" gives "Row 3: Smith"; a blank name gives "(no name)".
  QString title = QString("Row %1: %2").arg(r + 1).arg(name.isEmpty() ? QString("(no name)") : name);
  // A single & would mark a keyboard mnemonic, so each one is doubled to show as written.
  menuTitle_->setText(title.replace('&', "&&"));
  // On an empty menu value(0) gives null, and inserting before null appends, so the title still
  // comes first.
  QAction* first = menu->actions().value(0);
  menu->insertAction(first, menuTitle_);
  menu->insertAction(first, menuTitleSeparator_);
  // popup returns at once; the title and separator are taken out again when the menu hides.
  menu->popup(at);
}
