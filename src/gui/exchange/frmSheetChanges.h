#pragma once

#include <QDialog>
#include <vector>

#include "core/exchange/SheetImport.h"

class QLabel;
class QPushButton;
class QTreeWidget;

// The changes a spreadsheet table would make, one a line (file, team, player,
// field, before, after) under their count; OK applies them, Cancel does not.
class frmSheetChanges : public QDialog {
  Q_OBJECT
 public:
  frmSheetChanges(QWidget* owner, const drib::exchange::SheetImport& imported,
                  const std::vector<drib::exchange::SheetTarget>& targets);

 private:
  QLabel* lblChangeCount = nullptr;
  QTreeWidget* lstChanges = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
};
