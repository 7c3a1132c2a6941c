#pragma once

#include <QDialog>

#include "core/exchange/PlayerClipboard.h"

class QListWidget;

// "Players In Memory": the copied players, one row each; a click chooses
// the one the next paste uses. Not modal.
class frmBuffer : public QDialog {
  Q_OBJECT
 public:
  frmBuffer(drib::PlayerClipboard& clipboard, QWidget* mainWindow);

  // Lists the whole clipboard again; the selection is lost.
  void FillList();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  drib::PlayerClipboard& clipboard_;
  QListWidget* lstBuffer = nullptr;
};
