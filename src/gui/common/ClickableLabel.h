#pragma once

#include <QLabel>

// A label that reports a left click released over it, or Space or Enter
// pressed while it has the focus (which it takes only when given a focus
// policy); a box round it shows the focus.
class ClickableLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};
