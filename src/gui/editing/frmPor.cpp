/*
 * A fixed-size modal tool window that paints the photo it was given and accepts itself when the
 * mouse is released inside it.
 */
#include "gui/editing/frmPor.h"

#include <QMouseEvent>
#include <QPainter>

frmPor::frmPor(const QPixmap& photo, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint), photo_(photo) {
  setObjectName("frmPor");
  setFixedSize(kSize, kSize);
  setModal(true);
}

void frmPor::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, photo_);
}

void frmPor::mouseReleaseEvent(QMouseEvent* event) {
  // A press released outside the window leaves it open.
  if (rect().contains(event->position().toPoint())) accept();
}
