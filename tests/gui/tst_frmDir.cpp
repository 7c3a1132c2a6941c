/*
 * Tests the data-folder chooser dialog, frmDir, through ChooseDataFolder. Each test first queues a
 * handler with guitest::AnswerDialog that inspects and drives the dialog's Dir1 folder tree and
 * Drive1 drive list, then calls ChooseDataFolder and compares the optional path it returns. init
 * makes the same set of folders under one temporary base, creating any that are missing, points
 * the program folder at one of them and moves the working directory. cleanup finishes pending
 * dialogs and restores the working directory. A confirmed folder comes back as a native path
 * ending in a separator, and a dialog closed any other way gives std::nullopt.
 */
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QPushButton>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "GuiTestSupport.h"
#include "Screenshot.h"
#include "core/shell/DriveChoice.h"
#include "gui/common/AppInfo.h"
#include "gui/common/WindowIcon.h"
#include "gui/shell/DriveList.h"
#include "gui/shell/frmDir.h"

namespace {
QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// The form ChooseDataFolder takes and returns: native separators plus a trailing separator. For
// example, "/tmp/b/game data" becomes "/tmp/b/game data/" on Linux.
QString AsDataFolderPath(const QString& folder) { return Native(folder) + QDir::separator(); }

// The folder Dir1 highlights, once it has scrolled into view.
QString ShownFolder(QDialog* dialog) {
  auto* tree = guitest::Find<QTreeView>(dialog, "Dir1");
  const QModelIndex current = tree->currentIndex();
  // Returns an empty string until the current index is both selected and scrolled into view, so
  // QTRY_COMPARE keeps polling while the model loads and the tree scrolls.
  if (!tree->selectionModel()->isSelected(current)) return QString();
  if (!tree->viewport()->rect().intersects(tree->visualRect(current))) return QString();
  // The model's filePath uses '/' separators, matching the test's own folder fields.
  return qobject_cast<QFileSystemModel*>(tree->model())->filePath(current);
}

void ClickFolder(QDialog* dialog, const QString& folder) {
  auto* tree = guitest::Find<QTreeView>(dialog, "Dir1");
  const QModelIndex index = qobject_cast<QFileSystemModel*>(tree->model())->index(folder);
  // Polls until the row's centre lies inside the viewport, because the file system model fills and
  // the tree scrolls after the dialog opens.
  QTRY_VERIFY(tree->viewport()->rect().contains(tree->visualRect(index).center()));
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
}

// The entry of the drive list that holds the folder most closely.
QString LongestDriveHolding(const QString& folder) {
  QString best;
  for (const QString& drive : DriveRoots()) {
    // A '/' is appended to the prefix unless the drive already ends in one, so "/home/a" does not
    // hold "/home/ab". The root "/" is used as it stands.
    const bool holds = folder == drive || folder.startsWith(drive.endsWith('/') ? drive : drive + '/');
    // Keeps the longest holder. For "/home/u/game data", with drives "/home/u" and "/", the result
    // is "/home/u". The result is empty if no drive holds the folder.
    if (holds && drive.size() > best.size()) best = drive;
  }
  return best;
}

void ChooseDrive(QDialog* dialog, const QString& root) {
  auto* drives = guitest::Find<QComboBox>(dialog, "Drive1");
  // Looks up the row by its item data, a root path, rather than its shown text. On failure
  // QVERIFY2 returns from this helper only.
  const int row = drives->findData(root);
  QVERIFY2(row >= 0, qPrintable("no drive " + root));
  drives->showPopup();
  QAbstractItemView* list = drives->view();
  QTRY_VERIFY(list->isVisible());
  // Clicks the row in the open popup as a user would, instead of setting the current index
  // directly.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
}
}  // namespace

class TestFrmDir : public QObject {
  Q_OBJECT

  QTemporaryDir base_;
  // Paths under base_, rebuilt in init. savedCurrent_ holds the working directory to restore in
  // cleanup.
  QString programFolder_, dataFolder_, subFolder_, hiddenFolder_, currentFolder_, savedCurrent_;

 private slots:
  void init() {
    QDir folders(base_.path());
    programFolder_ = folders.filePath("program files");
    dataFolder_ = folders.filePath("game data");
    subFolder_ = dataFolder_ + "/sub";
    // A data folder nested inside a folder whose name starts with a dot.
    hiddenFolder_ = folders.filePath(".emulator/drive_c/game");
    currentFolder_ = folders.filePath("current");
    for (const QString& folder : {programFolder_, subFolder_, hiddenFolder_, currentFolder_}) QVERIFY(folders.mkpath(folder));
    AppInfo::SetProgramFolder(programFolder_);
    // Saved before changing so cleanup can put the process back where it was.
    savedCurrent_ = QDir::currentPath();
    QDir::setCurrent(currentFolder_);
  }
  void cleanup() {
    guitest::FinishDialogs();
    QDir::setCurrent(savedCurrent_);
  }

  void startsAtDataFolderElseHomeWithFocusInTree_data() {
    QTest::addColumn<QString>("dataFolderPath");
    QTest::addColumn<QString>("expectedShown");
    QTest::addColumn<QString>("expectedDrive");
    // Paths under the temporary folder are filled in by the test.
    QTest::newRow("existing data folder") << "<data>" << "<data>" << "<root of data>";
    QTest::newRow("vanished data folder") << "<data>/gone" << "<home>" << "<home>";
    QTest::newRow("no data folder yet") << "" << "<home>" << "<home>";
    // A root given as the old path must be shown, and picked in the drive list, as itself.
    QTest::newRow("a root chosen before") << QDir::rootPath() << QDir::rootPath() << QDir::rootPath();
    QTest::newRow("data folder in a hidden one") << "<hidden>" << "<hidden>" << "<root of hidden>";
  }
  void startsAtDataFolderElseHomeWithFocusInTree() {
    QFETCH(QString, dataFolderPath);
    QFETCH(QString, expectedShown);
    QFETCH(QString, expectedDrive);
    const auto fill = [&](QString path) {
      // Takes the path by value, so each row's placeholder string is rewritten on a copy.
      return path.replace("<root of data>", LongestDriveHolding(dataFolder_))
          .replace("<root of hidden>", LongestDriveHolding(hiddenFolder_))
          .replace("<data>", dataFolder_)
          .replace("<hidden>", hiddenFolder_)
          .replace("<home>", QDir::homePath());
    };
    expectedDrive = fill(expectedDrive);
    // An empty row passes a null QString, meaning no data folder has been set.
    const QString oldPath = dataFolderPath.isEmpty() ? QString() : AsDataFolderPath(fill(dataFolderPath));
    expectedShown = fill(expectedShown);

    QString shown;
    guitest::AnswerDialog([&](QDialog* dialog) {
      QCOMPARE(dialog->objectName(), QString("frmDir"));
      QCOMPARE(dialog->windowTitle(), QString("Choose DATA Folder"));
      QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
      QVERIFY(!dialog->windowIcon().isNull());
      QCOMPARE(dialog->windowIcon().pixmap(32, 32).toImage(), MainWindowIcon().pixmap(32, 32).toImage());
      QTRY_COMPARE(ShownFolder(dialog), expectedShown);
      QCOMPARE(guitest::Find<QComboBox>(dialog, "Drive1")->currentData().toString(), expectedDrive);
      QTRY_COMPARE(QApplication::focusWidget(), guitest::Find<QTreeView>(dialog, "Dir1"));
      // Only one row saves a screenshot, and only when one is asked for.
      if (QTest::currentDataTag() == QByteArray("existing data folder")) guitest::SaveScreenshotIfAsked(dialog, "frmDir");
      dialog->reject();
    });
    // Rejecting the dialog must give no folder.
    QCOMPARE(ChooseDataFolder(nullptr, oldPath), std::nullopt);
  }

  // The arrow keys and Enter a user presses first move in the folder tree and
  // confirm a folder of it; they never switch drives.
  void keysFirstMoveInTheFolderTree() {
    guitest::AnswerDialog([&](QDialog* dialog) {
      QTRY_COMPARE(ShownFolder(dialog), dataFolder_);
      const QString drive = guitest::Find<QComboBox>(dialog, "Drive1")->currentText();
      auto* tree = guitest::Find<QTreeView>(dialog, "Dir1");
      QTRY_COMPARE(QApplication::focusWidget(), tree);
      // Waits until the data folder's only child, "sub", is loaded; before that the Right key
      // would have nothing to move into.
      QTRY_COMPARE(tree->model()->rowCount(tree->currentIndex()), 1);
      QTest::keyClick(tree, Qt::Key_Right);  // into the expanded data folder
      QTRY_COMPARE(ShownFolder(dialog), subFolder_);
      // Moving in the tree must leave the drive list on the same entry.
      QCOMPARE(guitest::Find<QComboBox>(dialog, "Drive1")->currentText(), drive);
      QTest::keyClick(tree, Qt::Key_Return);
    });
    QCOMPARE(ChooseDataFolder(nullptr, AsDataFolderPath(dataFolder_)), AsDataFolderPath(subFolder_));
  }

  // Home first, the root next, then only volumes a user keeps files on.
  void driveListHoldsHomeRootAndUserVolumes() {
    const QStringList drives = DriveRoots();
    QVERIFY(drives.size() >= 2);
    QCOMPARE(drives[0], QDir::homePath());
    QCOMPARE(drives[1], QDir::rootPath());
    // A set of the roots has as many entries as the list, so no root is listed twice.
    QCOMPARE(QSet<QString>(drives.begin(), drives.end()).size(), drives.size());
#ifdef Q_OS_WIN
    // Every drive letter is a place a user keeps files.
    QStringList letters;
    // absolutePath of each drive gives a root such as "C:/", the form DriveRoots uses.
    for (const QFileInfo& drive : QDir::drives()) letters << drive.absolutePath();
    QCOMPARE(drives.mid(1), letters);
#else
    for (const QString& drive : drives.mid(2)) {
      const QStorageInfo volume(drive);
      // Each volume after home and root must pass IsUserVolume for its mount path and file system
      // type.
      QVERIFY2(drib::IsUserVolume({drive.toStdString(), volume.fileSystemType().toStdString()}), qPrintable(drive));
    }
    for (const char* system : {"/proc", "/sys", "/dev", "/dev/shm", "/run"}) QVERIFY(!drives.contains(system));
#endif

    guitest::AnswerDialog([&](QDialog* dialog) {
      auto* list = guitest::Find<QComboBox>(dialog, "Drive1");
      QStringList listed;
      // Collects the item data, not the shown text, so the comparison is with DriveRoots in order.
      for (int row = 0; row < list->count(); ++row) listed << list->itemData(row).toString();
      QCOMPARE(listed, drives);
      dialog->reject();
    });
    QCOMPARE(ChooseDataFolder(nullptr, AsDataFolderPath(dataFolder_)), std::nullopt);
  }

  // The demo clubs are on offer, last in the drive list, whatever folder is
  // set; the dialog starts at them until a folder with team files is set.
  void demoDataIsAlwaysOfferedAndFirstShown_data() {
    QTest::addColumn<QString>("dataFolderPath");
    QTest::addColumn<bool>("withTeamFiles");
    QTest::addColumn<QString>("expectedShown");
    QTest::newRow("none set") << "" << false << "<demo>";
    QTest::newRow("a folder without team files") << "<data>" << false << "<demo>";
    QTest::newRow("a vanished folder") << "<data>/gone" << false << "<demo>";
    QTest::newRow("a folder with team files") << "<data>" << true << "<data>";
  }
  void demoDataIsAlwaysOfferedAndFirstShown() {
    QFETCH(QString, dataFolderPath);
    QFETCH(bool, withTeamFiles);
    QFETCH(QString, expectedShown);
    // The demo folder lives in the program folder. It is made here and removed before the compare,
    // so other tests never see it.
    const QString demo = programFolder_ + "/demo-data";
    QVERIFY(QDir().mkpath(demo));
    const QString teamFile = dataFolder_ + "/TEAM.008";
    if (withTeamFiles) {
      QFile file(teamFile);
      // Opening for writing creates an empty TEAM.008; the file closes when it leaves scope.
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const auto fill = [&](QString path) { return path.replace("<data>", dataFolder_).replace("<demo>", demo); };
    expectedShown = fill(expectedShown);
    guitest::AnswerDialog([&](QDialog* dialog) {
      auto* drives = guitest::Find<QComboBox>(dialog, "Drive1");
      QCOMPARE(drives->itemData(drives->count() - 1).toString(), demo);
      QCOMPARE(drives->itemText(drives->count() - 1), QString("Demo data"));
      // The tooltip shows the demo path with native separators, while the text stays "Demo data".
      QCOMPARE(drives->itemData(drives->count() - 1, Qt::ToolTipRole).toString(), Native(demo));
      QTRY_COMPARE(ShownFolder(dialog), expectedShown);
      ChooseDrive(dialog, demo);
      QTRY_COMPARE(ShownFolder(dialog), demo);
      QTest::mouseClick(guitest::Find<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    });
    const QString oldPath = dataFolderPath.isEmpty() ? QString() : AsDataFolderPath(fill(dataFolderPath));
    const std::optional<QString> chosen = ChooseDataFolder(nullptr, oldPath);
    // Removed before QCOMPARE, which returns on failure and would otherwise leave the files behind
    // for later tests.
    QFile::remove(teamFile);
    QVERIFY(QDir(demo).removeRecursively());
    QCOMPARE(chosen, AsDataFolderPath(demo));
  }

  void hiddenFoldersAreNotListed() {
    QVERIFY(QDir(dataFolder_).mkpath(".hidden"));
    guitest::AnswerDialog([&](QDialog* dialog) {
      auto* tree = guitest::Find<QTreeView>(dialog, "Dir1");
      auto* model = qobject_cast<QFileSystemModel*>(tree->model());
      const QModelIndex data = model->index(dataFolder_);
      const auto names = [&] {
        QStringList found;
        for (int row = 0; row < model->rowCount(data); ++row) found << model->index(row, 0, data).data().toString();
        return found;
      };
      // Polls until "sub" has loaded, then checks that the dot-named folder is the one left out.
      QTRY_VERIFY(names().contains("sub"));
      QCOMPARE(names(), QStringList{"sub"});
      dialog->reject();
    });
    QCOMPARE(ChooseDataFolder(nullptr, AsDataFolderPath(dataFolder_)), std::nullopt);
  }

  void okGivesShownFolderWithSeparator() {
    guitest::AnswerDialog([&](QDialog* dialog) {
      QTRY_COMPARE(ShownFolder(dialog), dataFolder_);
      // Changes the highlighted folder so that OK must return the new folder, not the old path.
      ClickFolder(dialog, subFolder_);
      QTRY_COMPARE(ShownFolder(dialog), subFolder_);
      QTest::mouseClick(guitest::Find<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    });
    QCOMPARE(ChooseDataFolder(nullptr, AsDataFolderPath(dataFolder_)), AsDataFolderPath(subFolder_));
  }

  void choosingDriveShowsItsRootAndRootGetsSecondSeparator() {
    const QString root = QDir::rootPath();
    guitest::AnswerDialog([&](QDialog* dialog) {
      QTRY_COMPARE(ShownFolder(dialog), dataFolder_);
      ChooseDrive(dialog, root);
      QTRY_COMPARE(ShownFolder(dialog), root);
      QTest::mouseClick(guitest::Find<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    });
    // The root already ends in a separator and gains another. On Linux "/" comes back as "//".
    QCOMPARE(ChooseDataFolder(nullptr, AsDataFolderPath(dataFolder_)),
             Native(root) + QDir::separator());
  }

  void closingWithoutOkGivesNothing_data() {
    QTest::addColumn<bool>("withEscape");
    QTest::newRow("Escape key") << true;
    QTest::newRow("close box") << false;
  }
  void closingWithoutOkGivesNothing() {
    QFETCH(bool, withEscape);
    // Another folder is shown when the dialog closes; the caller keeps its path.
    const QString oldPath = AsDataFolderPath(dataFolder_);
    guitest::AnswerDialog([&](QDialog* dialog) {
      QTRY_COMPARE(ShownFolder(dialog), dataFolder_);
      ClickFolder(dialog, subFolder_);
      QTRY_COMPARE(ShownFolder(dialog), subFolder_);
      if (withEscape) {
        QTest::keyClick(dialog, Qt::Key_Escape);
      } else {
        // Closing through the window, as the close box does, rather than rejecting directly.
        dialog->close();
      }
      // Checked inside the handler, so the dialog is known to be hidden before ChooseDataFolder
      // returns.
      QVERIFY(!dialog->isVisible());
    });
    QCOMPARE(ChooseDataFolder(nullptr, oldPath), std::nullopt);
  }
};

QTEST_MAIN(TestFrmDir)
#include "tst_frmDir.moc"
