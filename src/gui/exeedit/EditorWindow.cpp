/*
 * Gives the executable editor dialogs their shared pieces: window flags and icon, a size fixed to
 * the layout, factories for boxes, buttons and captions, and message boxes titled with the
 * application's title.
 */
#include "gui/exeedit/EditorWindow.h"

#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "gui/common/AppInfo.h"
#include "gui/common/FontScaling.h"
#include "gui/common/TextConvert.h"

namespace editorwindow {

void MakeFixedDialog(QDialog* window, const QString& name, const QString& caption) {
  window->setObjectName(name);
  window->setWindowTitle(caption);
  window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint);
  // The icon is copied from the owner's top-level window; a dialog without a parent keeps its
  // default icon.
  if (QWidget* owner = window->parentWidget()) window->setWindowIcon(owner->window()->windowIcon());
}

void FixSize(QDialog* window) {
  ScaleToUserFont(window);
  // The font is scaled first so the fixed size matches the scaled controls; SetFixedSize then
  // holds the dialog at its layout's size hint.
  window->layout()->setSizeConstraint(QLayout::SetFixedSize);
  window->adjustSize();
}

QLineEdit* Box(QWidget* parent, const QString& name, const QString& text, bool readOnly) {
  auto* box = new QLineEdit(text, parent);
  box->setObjectName(name);
  box->setReadOnly(readOnly);
  return box;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // Without auto-default, pressing Enter in a box does not trigger whichever button is default.
  button->setAutoDefault(false);
  return button;
}

QLabel* Caption(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

void ShowError(QWidget* owner, const QString& text) { QMessageBox::critical(owner, AppInfo::kTitle, text); }

void ShowFileError(QWidget* owner, const drib::IoError& error, const QString& what) {
  ShowError(owner,
            QString("%1 \"%2\".\n%3")
                .arg(what, QDir::toNativeSeparators(FromPath(error.path)), QString::fromStdString(error.reason)));
}

void ShowInformation(QWidget* owner, const QString& text) { QMessageBox::information(owner, AppInfo::kTitle, text); }

}  // namespace editorwindow
