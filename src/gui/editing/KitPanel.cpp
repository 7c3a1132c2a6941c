/*
 * Builds the KITS frame, with one row of controls per kit, and a hidden ten-swatch palette, then
 * edits the team on show through them. The ">" button steps the style number in its box and writes
 * it. Pick Color opens the palette beside that kit's button and remembers the kit. A swatch click
 * then writes the swatch index into the kit part chosen in that kit's combo box. Each write
 * happens inside a UserEdit and is followed by redrawing both kits from the kit sheet; with no
 * sheet, both pictures are left empty.
 */
#include "gui/editing/KitPanel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "core/editing/KitPalette.h"
#include "core/editing/KitSheet.h"
#include "core/editing/SkillRules.h"
#include "gui/common/ClickableLabel.h"
#include "gui/common/FontScaling.h"
#include "gui/editing/KitSheetStore.h"
#include "gui/editing/RgbPicture.h"
#include "gui/teamdata/TeamEdits.h"

namespace {

// Styles run from 0 to this value; StepStyle wraps any step past it back to 0.
constexpr int kLastStyle = 3;
// Swatches 20 pixels wide on a 22-pixel pitch leave a 2-pixel gap, and five per row puts the ten
// swatches in two rows, so the palette frame is 5*22+4 = 114 by 2*22+4 = 48.
constexpr int kSwatch = 20, kSwatchPitch = 22, kSwatchesPerRow = 5;
// The palette's top-left corner on the client area, just below the home and
// the away "Pick Color" button.
constexpr QPoint kHomePaletteCorner(416, 80);
constexpr QPoint kAwayPaletteCorner(416, 112);
// Frame layout: one row per kit, the away row's button ending at y 112 of the
// client area and the home row's above it, both left of x 416 so that the
// open palette never hides them.
constexpr QRect kFrameGeometry(248, 24, 252, 94);
// Row tops inside the frame; the constructor places the home row's controls from 12+4 = 16 and the
// away row's from 52+1 = 53.
constexpr int kHomeRowTop = 12, kAwayRowTop = 52;
const QColor kPitchGreen(0, 128, 0);

QColor ToQColor(drib::Rgb c) { return QColor(c.red, c.green, c.blue); }

// Returns the widget it was given, so creating, naming and placing a widget fit in one expression.
template <class Widget>
Widget* Named(Widget* widget, const QString& name, const QRect& geometry) {
  widget->setObjectName(name);
  widget->setGeometry(geometry);
  return widget;
}

// Without auto-fill the Window colour set in the palette would not be painted behind the widget.
void Fill(QWidget* widget, const QColor& colour) {
  widget->setAutoFillBackground(true);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
}

template <class Widget>
Widget* Bold(Widget* widget) {
  QFont font = widget->font();
  font.setBold(true);
  widget->setFont(font);
  return widget;
}

}  // namespace

KitPanel::KitPanel(QWidget* client, EditableTeam editableTeam, TeamEdits* edits)
    : QObject(client), editableTeam_(std::move(editableTeam)), edits_(edits) {
  setObjectName("kitPanel");
  auto* frame = fraKits = Named(new QGroupBox("KITS", client), "fraKits", kFrameGeometry);
  // The fields are references to the panel's own member pointers, so the loop below sets those
  // members directly and both kit rows are built by the same code.
  struct KitRow {
    QLabel*& picture;
    QLineEdit*& style;
    QPushButton*& next;
    QComboBox*& slot;
    QPushButton*& pick;
    const char *pictureName, *styleName, *nextName, *slotName, *pickName;
    int top;
  };
  const KitRow rows[] = {
      {picHome, txtSH, cmdCH, cmbKH, cmdKH, "picHome", "txtSH", "cmdCH", "cmbKH", "cmdKH", kHomeRowTop + 4},
      {picAway, txtSA, cmdCA, cmbKA, cmdKA, "picAway", "txtSA", "cmdCA", "cmbKA", "cmdKA", kAwayRowTop + 1},
  };
  for (const KitRow& row : rows) {
    row.picture = Named(new QLabel(frame), row.pictureName, QRect(6, row.top, drib::kKitWidth, drib::kKitHeight));
    Fill(row.picture, kPitchGreen);
    row.picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GrowWithWindow(row.picture);
    Named(new QLabel("Shirt Style", frame), QString("lblStyle%1").arg(row.styleName), QRect(38, row.top - 2, 60, 14));
    row.style = Bold(Named(new QLineEdit(frame), row.styleName, QRect(38, row.top + 13, 22, 21)));
    // The box only shows the style: it cannot be typed in and takes the focus only by a click, so
    // Tab never reaches it.
    row.style->setReadOnly(true);
    row.style->setFocusPolicy(Qt::ClickFocus);
    row.style->setAlignment(Qt::AlignCenter);
    row.next = Named(new QPushButton(">", frame), row.nextName, QRect(62, row.top + 13, 20, 21));
    row.pick = Named(new QPushButton("Pick Color", frame), row.pickName, QRect(84, row.top + 12, 64, 22));
    // The kit part is a choice of the user's, not a value of the team: not in
    // bold, which "Second Color" needs more room for than the frame has.
    row.slot = Named(new QComboBox(frame), row.slotName, QRect(150, row.top + 12, 98, 22));
    row.slot->addItems({"First Color", "Second Color", "Short", "Shocks"});
    // No part is chosen at first, so a colour pick writes nothing until the user picks a part.
    row.slot->setCurrentIndex(-1);
    row.next->setToolTip("Next shirt style");
    row.pick->setToolTip("Open or close the palette of colours for the kit part chosen at the right");
  }

  // The palette is a child of the client area rather than of the frame, so it can lie over
  // controls outside the frame.
  frmColors = Named(new QFrame(client), "frmColors",
                    QRect(kHomePaletteCorner, QSize(kSwatchesPerRow * kSwatchPitch + 4, 2 * kSwatchPitch + 4)));
  frmColors->setFrameShape(QFrame::Box);
  frmColors->setAutoFillBackground(true);
  for (int i = 0; i < 10; ++i) {
    auto* swatch = new ClickableLabel(frmColors);
    // Swatch i sits in column i%5 and row i/5; for example, swatch 7 is at x 2+22*2 = 46 and y
    // 2+22 = 24.
    Named(swatch, QString("picH_%1").arg(i),
          QRect(2 + kSwatchPitch * (i % kSwatchesPerRow), 2 + kSwatchPitch * (i / kSwatchesPerRow), kSwatch, kSwatch));
    Fill(swatch, Qt::white);
    picH[static_cast<std::size_t>(i)] = swatch;
    // Strong focus lets each swatch take the keyboard focus, so its key presses reach eventFilter.
    swatch->setFocusPolicy(Qt::StrongFocus);
    swatch->installEventFilter(this);
    connect(swatch, &ClickableLabel::clicked, this, [this, i] { PickColour(i); });
  }
  frmColors->hide();

  connect(cmdCH, &QPushButton::clicked, this, [this] { StepStyle(Kit::Home); });
  connect(cmdCA, &QPushButton::clicked, this, [this] { StepStyle(Kit::Away); });
  connect(cmdKH, &QPushButton::clicked, this, [this] { TogglePalette(Kit::Home); });
  connect(cmdKA, &QPushButton::clicked, this, [this] { TogglePalette(Kit::Away); });
}

void KitPanel::ShowNoKits() {
  for (QLineEdit* style : {txtSH, txtSA}) style->clear();
  for (QLabel* picture : {picHome, picAway}) picture->clear();
  frmColors->hide();
}

std::vector<QWidget*> KitPanel::TabStops() const {
  return {cmdCH, cmbKH, cmdKH, cmdCA, cmbKA, cmdKA};
}

void KitPanel::SetEnabled(bool enabled) {
  fraKits->setEnabled(enabled);
  frmColors->setEnabled(enabled);
}

void KitPanel::RaisePalette() { frmColors->raise(); }

void KitPanel::PaintPalette() {
  for (std::size_t i = 0; i < picH.size(); ++i) Fill(picH[i], ToQColor(drib::KitPalette[i]));
}

void KitPanel::ShowKits(const drib::TeamRecord& team) {
  using Field = drib::TeamRecord::KitField;
  txtSH->setText(QString::number(team.kit(Kit::Home, Field::Style)));
  txtSA->setText(QString::number(team.kit(Kit::Away, Field::Style)));
  DrawKits(team);
}

void KitPanel::StepStyle(Kit kit) {
  const UserEdit edit(edits_, "Shirt Style");
  drib::TeamRecord* team = editableTeam_();
  if (!team) return;
  QLineEdit* box = kit == Kit::Home ? txtSH : txtSA;
  const std::optional<double> shown = drib::ParseNumber(box->text().toStdString());
  // The shown number is rounded half to even, then stepped. "2" gives 3, "3" gives 4, which is
  // past kLastStyle and becomes 0, and "2.5" rounds to 2 and gives 3. Empty or unreadable text
  // counts as 0 and gives 1, and a negative number such as -5 gives -4, which becomes 0.
  const long long next = (shown ? drib::RoundHalfEven(*shown) : 0) + 1;
  const int style = next > kLastStyle || next < 0 ? 0 : static_cast<int>(next);
  box->setText(QString::number(style));
  team->setKit(kit, drib::TeamRecord::KitField::Style, static_cast<std::uint8_t>(style));
  DrawKits(*team);
}

void KitPanel::TogglePalette(Kit kit) {
  // Either Pick Color button closes an open palette, whichever kit opened it; kitTarget_ changes
  // only when the palette opens.
  if (frmColors->isVisible()) {
    frmColors->hide();
    return;
  }
  kitTarget_ = kit;
  frmColors->move(ScaledToUserFont(kit == Kit::Home ? kHomePaletteCorner : kAwayPaletteCorner));
  frmColors->show();
  frmColors->raise();
  // The first swatch takes the focus, so the arrow keys work as soon as the palette opens.
  picH[0]->setFocus(Qt::TabFocusReason);
}

// In the open palette the arrow keys move between the colours, Escape closes
// it and gives the focus back to its button.
bool KitPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto swatch = std::find(picH.begin(), picH.end(), watched);
  // Only key presses on the ten swatches are handled; all other events and objects pass on.
  if (swatch == picH.end()) return false;
  const int i = static_cast<int>(swatch - picH.begin());
  const int count = static_cast<int>(picH.size());
  int next = -1;
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left: next = i - 1; break;
    case Qt::Key_Right: next = i + 1; break;
    case Qt::Key_Up: next = i - kSwatchesPerRow; break;
    case Qt::Key_Down: next = i + kSwatchesPerRow; break;
    case Qt::Key_Escape:
      frmColors->hide();
      (kitTarget_ == Kit::Home ? cmdKH : cmdKA)->setFocus(Qt::OtherFocusReason);
      return true;
    default: return false;
  }
  // Moves that leave 0..9 are still consumed, but the focus stays put. Up from swatch 2 gives -3
  // and does nothing, while Left from swatch 5 gives 4, the end of the row above.
  if (next >= 0 && next < count) picH[static_cast<std::size_t>(next)]->setFocus(Qt::TabFocusReason);
  return true;
}

void KitPanel::PickColour(int paletteIndex) {
  const UserEdit edit(edits_, "Kit Colour");
  drib::TeamRecord* team = editableTeam_();
  if (!team) return;
  using Field = drib::TeamRecord::KitField;
  static constexpr Field kSlots[] = {Field::First, Field::Second, Field::Shorts, Field::Socks};
  const int slot = (kitTarget_ == Kit::Home ? cmbKH : cmbKA)->currentIndex();
  // The combo index picks the kit field in list order, and -1 (no part chosen) writes nothing. The
  // kits are still redrawn.
  if (slot >= 0 && slot < 4) team->setKit(kitTarget_, kSlots[slot], static_cast<std::uint8_t>(paletteIndex));
  DrawKits(*team);
}

void KitPanel::DrawKits(const drib::TeamRecord& team) {
  // A null sheet means no kit sheet could be read, and both pictures are then cleared.
  const drib::RgbImage* sheet = KitSheetStore::Sheet();
  for (Kit kit : {Kit::Home, Kit::Away}) {
    QLabel* picture = kit == Kit::Home ? picHome : picAway;
    if (!sheet) {
      picture->clear();
      continue;
    }
    using Field = drib::TeamRecord::KitField;
    const drib::KitColours colours{
        drib::KitColourOf(team.kit(kit, Field::First)), drib::KitColourOf(team.kit(kit, Field::Second)),
        drib::KitColourOf(team.kit(kit, Field::Shorts)), drib::KitColourOf(team.kit(kit, Field::Socks))};
    picture->setPixmap(QPixmap::fromImage(ToQImage(drib::DrawKit(*sheet, team.kit(kit, Field::Style), colours))));
  }
}
