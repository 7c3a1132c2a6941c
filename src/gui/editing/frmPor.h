#pragma once

#include <QDialog>
#include <QPixmap>

// The photo window: a borderless 95 x 95 window, not shown in the task bar,
// with the photo drawn at its own size from the top-left corner. A click on
// it closes it.
class frmPor : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kSize = 95;

  frmPor(const QPixmap& photo, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap photo_;
};
