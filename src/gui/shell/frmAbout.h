#pragma once

#include <QDialog>

class ClickableLabel;
class QLabel;

// "About": icon, version, credit line and two web links. As a dialog owned by
// the main window it stays out of the task bar; it opens centred on the main
// window, frame on frame, as both are seen on a desktop that frames windows.
class frmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit frmAbout(QWidget* mainWindow);

 protected:
  void showEvent(QShowEvent* event) override;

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
