#include "gui/editing/GridEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include "core/editing/SkillRules.h"
#include "core/teamdata/PositionFace.h"
#include "core/teamdata/TeamRecord.h"
#include "core/valuation/PriceTable.h"
#include "core/valuation/ShownValue.h"
#include "gui/common/Controls.h"
#include "gui/common/TextConvert.h"
#include "gui/editing/ValueCells.h"
#include "gui/teamdata/TeamEdits.h"

namespace {

// The capitals rule works on the code-page byte of each typed character, in
// whichever code page the text fields use.
QString CapitalsOf(const QString& typed) {
  QString out;
  for (QChar ch : typed) {
    const std::string bytes = ch.isSurrogate() ? std::string() : ToCodePage(QString(ch));
    if (bytes.size() != 1) {
      out += ch;
      continue;
    }
    const auto byte = static_cast<unsigned char>(bytes[0]);
    const unsigned char capital = drib::CapitalOfTypedByte(byte);
    out += capital == byte ? QString(ch) : FromCodePage(std::string(1, static_cast<char>(capital)));
  }
  return out;
}

void SetTextColour(QLineEdit* box, drib::Rgb colour) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Text, QColor(colour.red, colour.green, colour.blue));
  box->setPalette(palette);
}

std::array<std::string, 7> SkillTexts(const GridRow& row) {
  std::array<std::string, 7> texts;
  for (std::size_t k = 0; k < texts.size(); ++k) texts[k] = row.skills[k]->text().toStdString();
  return texts;
}

}  // namespace

GridEditor::GridEditor(const std::array<GridRow, kGridRows>& rows, const TeamFields& fields, GridState state,
                       QObject* parent)
    : QObject(parent), rows_(rows), fields_(fields), state_(std::move(state)) {
  using drib::FocusBox;
  ConnectTeamFields();
  Watch(fields_.txtTeam, FocusBox::TeamName, Typing::Capitals);
  Watch(fields_.txtCoach, FocusBox::CoachName, Typing::Capitals);
  for (int r = 0; r < kGridRows; ++r) {
    ConnectRow(r);
    const GridRow& row = rows_[static_cast<std::size_t>(r)];
    Watch(row.txtNum, FocusBox::ShirtNumber, Typing::Plain);
    Watch(row.txtPlayer, FocusBox::PlayerName, Typing::Capitals);
    for (QLineEdit* skill : row.skills) Watch(skill, FocusBox::Skill, Typing::SkillArrows);
  }
}

void GridEditor::Watch(QLineEdit* box, drib::FocusBox focus, Typing typing) {
  watched_.insert(box, {focus, typing});
  box->installEventFilter(this);
}

drib::TeamRecord* GridEditor::TeamToWrite() const {
  return state_.teamFileLoaded ? state_.currentTeam() : nullptr;
}

void GridEditor::ConnectTeamFields() {
  connect(fields_.txtTeam, &QLineEdit::textChanged, this, [this](const QString& text) {
    const UserEdit edit(state_.edits, "Typing in Team", fields_.txtTeam);
    if (drib::TeamRecord* team = TeamToWrite()) team->setTeamName(ToCodePage(text));
  });
  connect(fields_.txtCoach, &QLineEdit::textChanged, this, [this](const QString& text) {
    const UserEdit edit(state_.edits, "Typing in Coach", fields_.txtCoach);
    if (drib::TeamRecord* team = TeamToWrite()) team->setCoachName(ToCodePage(text));
  });
  connect(fields_.cmbDiv, &QComboBox::activated, this, [this](int index) {
    const UserEdit edit(state_.edits, "Division");
    drib::TeamRecord* team = TeamToWrite();
    if (team && index >= 0) team->setDivision(static_cast<std::uint8_t>(index));
  });
  connect(fields_.chkMid, &QCheckBox::toggled, this, [this](bool checked) { state_.defenderMidfield = checked; });
}

void GridEditor::ConnectRow(int r) {
  const GridRow& row = rows_[static_cast<std::size_t>(r)];
  const auto player = [this, r]() -> drib::PlayerRecord* {
    drib::TeamRecord* team = TeamToWrite();
    return team ? &team->players[static_cast<std::size_t>(r)] : nullptr;
  };
  connect(row.txtPlayer, &QLineEdit::textChanged, this, [this, player, box = row.txtPlayer](const QString& text) {
    const UserEdit edit(state_.edits, "Typing in NAME", box);
    if (drib::PlayerRecord* p = state_.gridFilling ? nullptr : player()) p->setPlayerName(ToCodePage(text));
  });
  connect(row.txtNum, &QLineEdit::textChanged, this, [this, r] { OnShirtNumberChanged(r); });
  connect(row.cmbPst, &QComboBox::activated, this, [this, r, player](int index) {
    const UserEdit edit(state_.edits, "Position");
    // The row's face stays with the player whatever position he takes.
    if (drib::PlayerRecord* p = index >= 0 ? player() : nullptr)
      p->setPositionFace(drib::EncodePositionFace(index, state_.rowFaces[static_cast<std::size_t>(r)]));
  });
  connect(row.cmbNat, &QComboBox::activated, this, [this, player](int index) {
    const UserEdit edit(state_.edits, "Nationality");
    if (drib::PlayerRecord* p = index >= 0 ? player() : nullptr) p->setNationality(static_cast<std::uint8_t>(index));
  });
  for (int k = 0; k < 7; ++k)
    connect(row.skills[static_cast<std::size_t>(k)], &QLineEdit::textChanged, this,
            [this, r, k] { OnSkillChanged(r, k); });
  if (row.txtVal)
    connect(row.txtVal, &QLineEdit::textChanged, this, [this, r](const QString& label) { OnValueLabel(r, label); });
  if (row.cmbVal)
    connect(row.cmbVal, &QComboBox::activated, this, [this, r](int index) {
      if (!state_.teamFileLoaded || index < 0) return;
      const UserEdit edit(state_.edits, "Value");
      OnValueLabel(r, rows_[static_cast<std::size_t>(r)].cmbVal->itemText(index));
    });
}

void GridEditor::OnShirtNumberChanged(int r) {
  QLineEdit* box = rows_[static_cast<std::size_t>(r)].txtNum;
  const std::optional<std::uint8_t> number = drib::ShirtNumberOfText(box->text().toStdString());
  // The corrected text runs this handler again, which stores it.
  if (!number) return SetBoxText(box, drib::kShirtNumberCorrection);
  const UserEdit edit(state_.edits, "Typing in NUM", box);
  drib::TeamRecord* team = state_.gridFilling ? nullptr : TeamToWrite();
  if (team) team->players[static_cast<std::size_t>(r)].setShirtNumber(*number);
}

void GridEditor::OnSkillChanged(int r, int k) {
  if (!state_.teamFileLoaded) return;
  // A user's change lets window events run first; showing a team lets none
  // run, so that nothing the user does becomes part of what is shown.
  if (!state_.gridFilling) {
    const QPointer<GridEditor> alive(this);
    const unsigned serial = state_.showSerial;
    QApplication::processEvents();
    // A command run meanwhile may have closed the window, or emptied the team
    // file or put another team on show: this change then has nothing to go to.
    if (!alive || !state_.teamFileLoaded || state_.showSerial != serial) return;
  }

  const GridRow& row = rows_[static_cast<std::size_t>(r)];
  QLineEdit* box = row.skills[static_cast<std::size_t>(k)];
  const drib::SkillCheck check = drib::CheckSkillText(box->text().toStdString());
  // The corrected text runs this handler again, which finishes the change.
  if (check.correction) return SetBoxText(box, QString::fromStdString(*check.correction));
  SetTextColour(box, drib::SkillColour(check.value));
  if (state_.gridFilling) return;
  const UserEdit edit(state_.edits, QString("Typing in %1").arg(drib::kSkillHeads[static_cast<std::size_t>(k)]), box);
  WriteSkill(r, k);
}

void GridEditor::WriteSkill(int r, int k) {
  drib::TeamRecord* team = state_.currentTeam();
  if (!team) return;
  const GridRow& row = rows_[static_cast<std::size_t>(r)];
  const std::array<std::string, 7> texts = SkillTexts(row);
  drib::PlayerRecord& player = team->players[static_cast<std::size_t>(r)];
  // PA is a byte of its own; the others go in pairs, the whole pair byte
  // written from the row's two boxes as they are now.
  const int first = k == 0 ? 0 : 1 + (k - 1) / 2 * 2;
  const int last = k == 0 ? 0 : first + 1;
  for (int s = first; s <= last; ++s)
    player.setSkill(drib::kAllSkills[static_cast<std::size_t>(s)],
                    std::clamp(drib::ShownSkill(texts[static_cast<std::size_t>(s)]), 0, drib::kHighestSkill));
  if (row.txtVal)
    SetBoxText(row.txtVal, PriceLabel(drib::ValueIndexOfShownSkills(
                               {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]})));
}

void GridEditor::OnValueLabel(int r, const QString& label) {
  const std::string text = label.toStdString();
  if (drib::TeamRecord* team = state_.currentTeam())
    team->players[static_cast<std::size_t>(r)].setValueIndex(static_cast<std::uint8_t>(drib::PriceIndexOfLabel(text)));
  DrawStarRow(rows_[static_cast<std::size_t>(r)].picStar, drib::StarRowOfLabel(text));
}

void GridEditor::StepWithArrow(QLineEdit* box, bool up) {
  const QPointer<QLineEdit> alive(box);
  SetBoxText(box, QString::fromStdString(drib::ArrowKeyStep(box->text().toStdString(), up)));
  // The step's own check has run (and may have let a command close the window).
  if (!alive) return;
  if (const auto hold = drib::ArrowKeyHold(box->text().toStdString(), up))
    SetBoxText(box, QString::fromStdString(*hold));
}

bool GridEditor::eventFilter(QObject* watched, QEvent* event) {
  const auto found = watched_.constFind(watched);
  if (found == watched_.constEnd()) return false;
  // A box being destroyed is a line edit no longer: its last events pass.
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (!box) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (found->typing == Typing::SkillArrows && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
        StepWithArrow(box, key->key() == Qt::Key_Up);
        return true;
      }
      if (found->typing != Typing::Capitals) return false;
      const QString capitals = CapitalsOf(key->text());
      if (capitals == key->text()) return false;
      // The box types the capital instead; that event passes unchanged.
      QKeyEvent typed(key->type(), key->key(), key->modifiers(), capitals, key->isAutoRepeat(), key->count());
      QCoreApplication::sendEvent(box, &typed);
      return true;
    }
    case QEvent::InputMethod: {
      auto* input = static_cast<QInputMethodEvent*>(event);
      if (found->typing == Typing::Capitals)
        input->setCommitString(CapitalsOf(input->commitString()), input->replacementStart(),
                               input->replacementLength());
      return false;
    }
    case QEvent::FocusIn:
      // The box takes the focus first (which may select all of it), then
      // selects as much as its kind asks for. A click that gave the focus
      // goes on to place the cursor, so the selection follows that click.
      static_cast<QObject*>(box)->event(event);
      box->setSelection(0, drib::SelectLengthOnFocus(found->focus));
      selectAfterClick_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason ? box : nullptr;
      return true;
    case QEvent::MouseButtonPress:
      if (selectAfterClick_ != box) return false;
      selectAfterClick_ = nullptr;
      static_cast<QObject*>(box)->event(event);
      box->setSelection(0, drib::SelectLengthOnFocus(found->focus));
      return true;
    case QEvent::FocusOut:
      selectAfterClick_ = nullptr;
      return false;
    default:
      return false;
  }
}
