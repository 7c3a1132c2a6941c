#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <vector>

#include "core/teamdata/TeamRecord.h"

class ClickableLabel;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TeamEdits;

// The "KITS" frame of the main window and its pop-up palette: both kits of
// the team on show drawn from the kit sheet, the shirt style buttons and the
// colour picking, each change written straight into the team.
class KitPanel : public QObject {
  Q_OBJECT
 public:
  // The team the kit controls change; null while no team file is open.
  using EditableTeam = std::function<drib::TeamRecord*()>;

  // Builds the frame and the hidden palette on the window's client area.
  // Each style step and colour pick becomes an undoable step of `edits`.
  KitPanel(QWidget* client, EditableTeam editableTeam, TeamEdits* edits);

  // Paints the ten palette boxes with the kit colours (when a file is opened).
  void PaintPalette();
  // Shows the style numbers of a newly shown team and draws both kits.
  void ShowKits(const drib::TeamRecord& team);
  // No team on show: no style numbers, empty kits, the palette closed.
  void ShowNoKits();
  void SetEnabled(bool enabled);
  // The controls Tab reaches, home kit first; the style boxes only show.
  std::vector<QWidget*> TabStops() const;
  // Keeps the palette above every control built after it.
  void RaisePalette();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Kit = drib::TeamRecord::Kit;

  void StepStyle(Kit kit);
  void TogglePalette(Kit kit);
  void PickColour(int paletteIndex);
  void DrawKits(const drib::TeamRecord& team);

  EditableTeam editableTeam_;
  TeamEdits* edits_;
  Kit kitTarget_ = Kit::Home;

  QLabel* picHome = nullptr;
  QLabel* picAway = nullptr;
  QComboBox* cmbKH = nullptr;
  QComboBox* cmbKA = nullptr;
  QLineEdit* txtSH = nullptr;
  QLineEdit* txtSA = nullptr;
  QPushButton* cmdCH = nullptr;
  QPushButton* cmdCA = nullptr;
  QPushButton* cmdKH = nullptr;
  QPushButton* cmdKA = nullptr;
  QGroupBox* fraKits = nullptr;
  QFrame* frmColors = nullptr;
  std::array<ClickableLabel*, 10> picH{};
};
