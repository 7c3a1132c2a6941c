#pragma once

#include <QWidget>
#include <vector>

#include "core/folder/PlayerSearch.h"
#include "core/folder/TeamFolder.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// "Find Player": a window beside the main window that searches every team
// file of the data folder as the user types, by name (any case), nationality
// and position. Choosing a result asks the main window to show it. Down in
// the name box moves into the results, Enter there shows the first result,
// Escape closes the window.
class frmFindPlayer : public QWidget {
  Q_OBJECT
 public:
  explicit frmFindPlayer(QWidget* mainWindow);

  // Reads the team files of the folder again (they may have been saved since).
  void ReadFolder(const QString& folderPath);

 signals:
  // A result was chosen: the team file's name as on disk, the team, and the
  // player row (-1 for a team found by its name).
  void resultChosen(const QString& fileName, int team, int player);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Search();
  void Choose(QTreeWidgetItem* item);

  QLineEdit* txtFind;
  QComboBox* cmbFindNat;
  QComboBox* cmbFindPst;
  QTreeWidget* lstFound;
  QLabel* lblFound;

  QString folderPath_;
  std::vector<drib::folder::FolderFile> files_;
  drib::folder::NameIndex index_;  // of files_, built when the folder is read
  QString unreadable_;  // files that could not be read, for the status line
  drib::folder::PlayerSearch search_;
};
