#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <array>
#include <functional>

#include "core/editing/EditRules.h"
#include "gui/editing/GridRow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QString;
class TeamEdits;
namespace drib {
struct TeamRecord;
}

// The main window's state that the editing handlers read and write. The
// references stay valid as long as the window that owns the editor.
struct GridState {
  const bool& teamFileLoaded;
  const bool& gridFilling;
  const std::array<int, kGridRows>& rowFaces;
  bool& defenderMidfield;
  // Changes whenever another team goes on show or the team file is replaced
  // or emptied, so a handler that let window events run can tell whether
  // what it was changing is still on show.
  const unsigned& showSerial;
  std::function<drib::TeamRecord*()> currentTeam;  // null when no team is on show
  TeamEdits* edits;  // where each change becomes an undoable step
};

struct TeamFields {
  QLineEdit* txtTeam = nullptr;
  QLineEdit* txtCoach = nullptr;
  QComboBox* cmbDiv = nullptr;
  QCheckBox* chkMid = nullptr;
};

// Every edit of the team fields and the player grid: checks what a box
// shows, corrects it in place, and writes it at once into the team on show.
// Showing a team sets the same controls; the guards `teamFileLoaded` and
// `gridFilling` decide what is written then.
class GridEditor : public QObject {
  Q_OBJECT
 public:
  GridEditor(const std::array<GridRow, kGridRows>& rows, const TeamFields& fields, GridState state,
             QObject* parent);

 protected:
  // Capitals in the name boxes, arrow keys in the skill boxes, selection on focus.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Typing { Plain, Capitals, SkillArrows };
  struct WatchedBox {
    drib::FocusBox focus;
    Typing typing;
  };

  void ConnectTeamFields();
  void ConnectRow(int r);
  void Watch(QLineEdit* box, drib::FocusBox focus, Typing typing);
  drib::TeamRecord* TeamToWrite() const;  // null unless a team file is loaded

  void OnShirtNumberChanged(int r);
  void OnSkillChanged(int r, int k);
  void WriteSkill(int r, int k);
  void OnValueLabel(int r, const QString& label);
  void StepWithArrow(QLineEdit* box, bool up);

  std::array<GridRow, kGridRows> rows_;
  TeamFields fields_;
  GridState state_;
  QHash<const QObject*, WatchedBox> watched_;
  QPointer<QLineEdit> selectAfterClick_;  // the box a mouse press just gave the focus
};
