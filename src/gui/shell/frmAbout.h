#pragma once

#include <QDialog>

class ClickableLabel;
class QLabel;

// "About": icon, version, credit line and two web links. As a dialog owned by
// the main window it opens centred on it and stays out of the task bar.
class frmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit frmAbout(QWidget* mainWindow);

 private:
  QLabel* picIcon;
  QLabel* lblVer;
  QLabel* Label1;
  QLabel* Label2;
  ClickableLabel* Label3;
  ClickableLabel* Label5;
};

// Help, "About": shows frmAbout modally over the main window.
void ShowAboutBox(QWidget* mainWindow);
