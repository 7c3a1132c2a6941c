#pragma once

// Checks of what a window shows, control by control, as the user's eye would
// judge it: text that needs more room than its control gives it (it is cut
// off), and text too close in colour to what it is drawn on.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

#include "core/editing/Contrast.h"

namespace guitest {

// A control's text as drawn: mnemonics' ampersands do not show.
inline QString Shown(QString text) {
  text.replace("&&", QChar(1));
  text.remove('&');
  text.replace(QChar(1), '&');
  return text;
}

inline QString Describe(const QWidget* control, const QString& text, QSize needed, QSize room) {
  return QString("%1 \"%2\" needs %3 x %4, has %5 x %6")
      .arg(control->objectName().isEmpty() ? control->metaObject()->className() : control->objectName(), text)
      .arg(needed.width())
      .arg(needed.height())
      .arg(room.width())
      .arg(room.height());
}

// The width a line of text covers from where it is drawn: up to the right
// edge of its last character's ink, which a font's spacing may leave short
// of the next character's place.
inline int InkWidth(const QFontMetrics& metrics, const QString& text) {
  return text.isEmpty() ? 0 : std::max(metrics.boundingRect(text).right() + 1, 0);
}

inline void CheckRoom(const QWidget* control, const QString& text, QSize needed, QSize room, QStringList* cuts) {
  if (needed.width() > room.width() || needed.height() > room.height())
    *cuts << Describe(control, text, needed, room);
}

inline void CheckLabel(const QLabel* label, QStringList* cuts) {
  if (label->text().isEmpty() || !label->pixmap().isNull()) return;
  const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
  QSize needed;
  if (label->textFormat() == Qt::RichText ||
      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    document.setHtml(label->text());
    if (label->wordWrap()) document.setTextWidth(room.width());
    needed = QSize(qCeil(document.idealWidth()), qCeil(document.size().height()));
  } else {
    const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
    // A label with a buddy shows its access key underlined, without the '&'.
    const int mnemonic = label->buddy() ? Qt::TextShowMnemonic : 0;
    needed = label->fontMetrics()
                 .boundingRect(room, static_cast<int>(label->alignment()) | wrap | mnemonic, label->text())
                 .size();
  }
  CheckRoom(label, label->text(), needed, room.size(), cuts);
}

inline void CheckButton(const QAbstractButton* button, QStringList* cuts) {
  if (button->text().isEmpty()) return;
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
  const QRect room = button->style()->subElementRect(contents, &option, button);
  const QString text = Shown(button->text());
  CheckRoom(button, text, QSize(InkWidth(button->fontMetrics(), text), button->fontMetrics().height()),
            room.size(), cuts);
}

inline void CheckGroupBox(const QGroupBox* box, QStringList* cuts) {
  if (box->title().isEmpty()) return;
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = box->title();
  option.textAlignment = box->alignment();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
  if (!box->rect().contains(title)) *cuts << Describe(box, box->title(), title.size(), box->size());
}

inline void CheckList(const QComboBox* list, QStringList* cuts) {
  QStyleOptionComboBox option;
  option.initFrom(list);
  option.editable = list->isEditable();
  option.frame = list->hasFrame();
  const QRect room = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
  for (int i = 0; i < list->count(); ++i) {
    const QString entry = list->itemText(i);
    CheckRoom(list, entry, QSize(InkWidth(list->fontMetrics(), entry), list->fontMetrics().height()),
              room.size(), cuts);
  }
}

inline void CheckList(const QListWidget* list, QStringList* cuts) {
  const int room = list->viewport()->width();
  for (int i = 0; i < list->count(); ++i) {
    const QRect entry = list->visualItemRect(list->item(i));
    if (entry.right() >= room)
      *cuts << Describe(list, list->item(i)->text(), entry.size(), QSize(room, list->viewport()->height()));
  }
}

// A text box's line of text must show whole in height; its value, in width,
// unless typing scrolls it (a box the user types into longer than it is).
inline void CheckBox(const QLineEdit* box, QStringList* cuts) {
  QStyleOptionFrame option;
  option.initFrom(box);
  option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
  const QMargins margins = box->textMargins();
  const QRect room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).marginsRemoved(margins);
  // QLineEdit keeps a pixel of room on either side of its text.
  const QSize needed(box->text().isEmpty() ? 0 : InkWidth(box->fontMetrics(), box->text()) + 2,
                     box->fontMetrics().height());
  CheckRoom(box, box->text(), needed, room.size(), cuts);
}

// Every visible control of `window` whose text needs more room than it has.
inline QStringList CutTexts(QWidget* window) {
  QStringList cuts;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (!control->isVisibleTo(window) || control->window() != window) continue;
    if (auto* label = qobject_cast<QLabel*>(control)) CheckLabel(label, &cuts);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) CheckButton(button, &cuts);
    if (auto* box = qobject_cast<QGroupBox*>(control)) CheckGroupBox(box, &cuts);
    if (auto* list = qobject_cast<QComboBox*>(control)) CheckList(list, &cuts);
    if (auto* list = qobject_cast<QListWidget*>(control)) CheckList(list, &cuts);
    if (auto* box = qobject_cast<QLineEdit*>(control); box && !qobject_cast<QComboBox*>(box->parentWidget()))
      CheckBox(box, &cuts);
  }
  return cuts;
}

inline drib::Rgb ToRgb(const QColor& colour) { return {colour.red(), colour.green(), colour.blue()}; }

// What `control` is drawn on: its own background when it fills it, else that
// of the nearest container that does (the window at the latest).
inline QColor BackgroundBehind(const QWidget* control) {
  const QWidget* painter = control;
  while (!painter->isWindow() && !painter->autoFillBackground()) painter = painter->parentWidget();
  return painter->palette().color(QPalette::Active, painter->backgroundRole());
}

struct ColourPair {
  QColor text, background;
};

// The colours a control draws its text in and on; none for a control that
// shows no text. Controls that are switched off are left out, as legibility
// guidelines leave out inactive controls.
inline std::optional<ColourPair> TextColours(const QWidget* control) {
  if (!control->isEnabled()) return std::nullopt;
  const QPalette& palette = control->palette();
  auto pair = [&](QPalette::ColorRole text, QPalette::ColorRole background) {
    return ColourPair{palette.color(QPalette::Active, text), palette.color(QPalette::Active, background)};
  };
  if (auto* label = qobject_cast<const QLabel*>(control)) {
    if (label->text().isEmpty()) return std::nullopt;
    return ColourPair{palette.color(QPalette::Active, label->foregroundRole()), BackgroundBehind(label)};
  }
  if (auto* box = qobject_cast<const QGroupBox*>(control)) {
    if (box->title().isEmpty()) return std::nullopt;
    return ColourPair{palette.color(QPalette::Active, QPalette::WindowText), BackgroundBehind(box)};
  }
  if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control))
    return ColourPair{palette.color(QPalette::Active, QPalette::WindowText), BackgroundBehind(control)};
  if (auto* button = qobject_cast<const QPushButton*>(control)) {
    if (button->text().isEmpty()) return std::nullopt;
    return pair(QPalette::ButtonText, QPalette::Button);
  }
  if (auto* list = qobject_cast<const QComboBox*>(control)) {
    if (list->currentText().isEmpty()) return std::nullopt;
    return pair(QPalette::ButtonText, QPalette::Button);
  }
  if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractItemView*>(control))
    return pair(QPalette::Text, QPalette::Base);
  return std::nullopt;
}

// Every visible control of `window` whose text colour has less contrast with
// its background than legibility asks, but for those `excepted` allows.
inline QStringList IllegibleTexts(QWidget* window, const std::function<bool(const QWidget*, ColourPair)>& excepted) {
  QStringList illegible;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (!control->isVisibleTo(window) || control->window() != window) continue;
    const std::optional<ColourPair> colours = TextColours(control);
    if (!colours || excepted(control, *colours)) continue;
    const double ratio = drib::ContrastRatio(ToRgb(colours->text), ToRgb(colours->background));
    if (ratio < drib::kLegibleContrast)
      illegible << QString("%1: %2 on %3, %4:1")
                       .arg(control->objectName().isEmpty() ? control->metaObject()->className() : control->objectName(),
                            colours->text.name(), colours->background.name())
                       .arg(ratio, 0, 'f', 2);
  }
  return illegible;
}

}  // namespace guitest
