#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>

#include "core/teamdata/TeamRecord.h"
#include "gui/editing/frmPor.h"

class QAction;
class QKeyEvent;
class QPoint;
class QLabel;
class QMenu;
class QWidget;

// The face pictures at the left of the grid rows: drawing each row's face,
// stepping it with a click or Space, showing the player's photo with Shift and
// a click, and opening the player menu with a right click, the Menu key or
// Shift+F10. The row the focus is in is the one the Players menu acts on.
class TeamEdits;

class FaceColumn : public QObject {
  Q_OBJECT
 public:
  static constexpr int kRows = 16;

  struct Access {
    // The team the faces change; null while no team file is open.
    std::function<drib::TeamRecord*()> editableTeam;
    // The position chosen in row r's position list, -1 for none.
    std::function<int(int row)> positionOf;
    // The player menu the right click opens.
    QMenu* playersMenu = nullptr;
    // Where a face click becomes an undoable step.
    TeamEdits* edits = nullptr;
    // The player's name as row r shows it, for the menu's first entry.
    std::function<QString(int row)> playerNameOf;
  };

  // `rowFaces` and `menuRow` belong to the window and outlive this column.
  FaceColumn(QWidget* window, const std::array<QLabel*, kRows>& pictures, std::array<int, kRows>& rowFaces,
             int& menuRow, Access access);

  // Copies row r's face from the face strip into its picture.
  void DrawFace(int r);
  // Shows the photo of row r's player, centred on the mouse pointer, until it
  // is clicked away; nothing when there is no photo that can be shown.
  void ShowPlayerPhoto(int r);
  bool photoPopupOpen() const { return photo_ != nullptr; }
  // Closes the photo window, when it is open (the main window closes).
  void ClosePhoto();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StepFace(int r);
  void OpenPlayersMenu(int r, const QPoint& at);
  bool KeyPressed(int r, const QKeyEvent& key);

  QWidget* window_;
  std::array<QLabel*, kRows> pictures_;
  std::array<int, kRows>& rowFaces_;
  int& menuRow_;
  Access access_;
  // The player menu's first entry and its separator while it is open over a
  // face: they name the row it acts on.
  QAction* menuTitle_;
  QAction* menuTitleSeparator_;
  QPointer<frmPor> photo_;
};
