/*
 * Makes a label act as a button. A left-button release inside the label, or Space, Return or Enter
 * while it has focus, emits clicked(). A box frame is shown while the label holds focus.
 */
#include "gui/common/ClickableLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // Only a release that is still inside the label counts, so pressing and dragging off the label
  // cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
  const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Keypad Enter carries KeypadModifier, which is ignored here; any other modifier sends the key
  // on to QLabel. A key handled here is not passed on.
  if (press && !(event->modifiers() & ~Qt::KeypadModifier)) return emit clicked();
  QLabel::keyPressEvent(event);
}

void ClickableLabel::focusInEvent(QFocusEvent* event) {
  setFrameShape(QFrame::Box);
  QLabel::focusInEvent(event);
}

void ClickableLabel::focusOutEvent(QFocusEvent* event) {
  setFrameShape(QFrame::NoFrame);
  QLabel::focusOutEvent(event);
}
