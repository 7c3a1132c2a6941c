#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class QLabel;

// The logo box of the main window: shows logos/<general number>.bmp of the
// program folder, found whatever the case of its name, read by the bitmap
// reader of the core. A logo that is there but cannot be read leaves the box
// empty and is reported once a run, with the file and the reason, after the
// team has been shown.
class LogoBox : public QObject {
  Q_OBJECT

 public:
  LogoBox(QLabel* picture, QWidget* messageOwner);

  void Show(int generalNumber);

 private:
  void ReportLater(const QString& path, const QString& reason);

  QLabel* picture_;
  QWidget* messageOwner_;
  QSet<QString> reported_;
};
