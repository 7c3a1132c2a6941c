#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <optional>

class QComboBox;
class QFileSystemModel;
class QPushButton;
class QTreeView;

// "Choose DATA Folder": a drive list above a folder tree.
//
// The folder shown in Dir1 is the tree's current folder, the highlighted one:
// clicking a folder or moving to it with the arrow keys makes it the shown
// folder; expanding or collapsing a branch does not. Choosing a drive in
// Drive1 shows that drive's root. Drive1 also offers the demo data folder.
class frmDir : public QDialog {
  Q_OBJECT
 public:
  // Starts at dataFolderPath while it holds team files; else at the demo
  // data, or without one at dataFolderPath while it exists, else at the home
  // folder. The focus starts in the folder tree.
  frmDir(const QString& dataFolderPath, QWidget* owner);

  QString shownFolder() const;

  // The shown folder with one path separator appended (a root "/" gives "//"),
  // set by cmdOK; empty until then.
  QString chosenDataFolderPath() const { return chosenDataFolderPath_; }

 private:
  void showFolder(const QString& folder);
  void selectDriveOf(const QString& folder);
  void confirm();

  QFileSystemModel* folders_;
  QComboBox* Drive1;
  QTreeView* Dir1;
  QPushButton* cmdOK;
  QString chosenDataFolderPath_;
  QElapsedTimer opened_;
};

// Shows frmDir modally; returns the new dataFolderPath when the user confirmed
// with OK, nothing when the dialog was closed any other way.
std::optional<QString> ChooseDataFolder(QWidget* owner, const QString& dataFolderPath);
