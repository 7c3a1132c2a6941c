#pragma once

#include <QWidget>

class QLabel;

// The borderless window shown while the program starts: title, version and
// credit line in yellow on dark blue, centred on the screen.
class frmSplash : public QWidget {
  Q_OBJECT
 public:
  explicit frmSplash(QWidget* parent = nullptr);

 private:
  QLabel* Label1;
};
