#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "GuiTestSupport.h"
#include "Screenshot.h"
#include "shell/AppInfo.h"
#include "shell/WindowIcon.h"
#include "shell/frmDir.h"

namespace {
QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

QString AsDataFolderPath(const QString& folder) { return Native(folder) + QDir::separator(); }

// The folder Dir1 highlights, once it has scrolled into view.
QString ShownFolder(QDialog* dialog) {
  auto* tree = guitest::Find<QTreeView>(dialog, "Dir1");
  const QModelIndex current = tree->currentIndex();
  if (!tree->selectionModel()->isSelected(current)) return QString();
  if (!tree->viewport()->rect().intersects(tree->visualRect(current))) return QString();
  return qobject_cast<QFileSystemModel*>(tree->model())->filePath(current);
}

void ClickFolder(QDialog* dialog, const QString& folder) {
  auto* tree = guitest::Find<QTreeView>(dialog, "Dir1");
  const QModelIndex index = qobject_cast<QFileSystemModel*>(tree->model())->index(folder);
  QTRY_VERIFY(tree->viewport()->rect().contains(tree->visualRect(index).center()));
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
}

void ChooseDrive(QDialog* dialog, const QString& root) {
  auto* drives = guitest::Find<QComboBox>(dialog, "Drive1");
  const int row = drives->findData(root);
  QVERIFY2(row >= 0, qPrintable("no drive " + root));
  drives->showPopup();
  QAbstractItemView* list = drives->view();
  QTRY_VERIFY(list->isVisible());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
}
}  // namespace

class TestFrmDir : public QObject {
  Q_OBJECT

  QTemporaryDir base_;
  QString programFolder_, dataFolder_, subFolder_, currentFolder_, savedCurrent_;

 private slots:
  void init() {
    QDir folders(base_.path());
    programFolder_ = folders.filePath("program files");
    dataFolder_ = folders.filePath("game data");
    subFolder_ = dataFolder_ + "/sub";
    currentFolder_ = folders.filePath("current");
    for (const QString& folder : {programFolder_, subFolder_, currentFolder_}) QVERIFY(folders.mkpath(folder));
    AppInfo::SetProgramFolder(programFolder_);
    savedCurrent_ = QDir::currentPath();
    QDir::setCurrent(currentFolder_);
  }
  void cleanup() {
    guitest::FinishDialogs();
    QDir::setCurrent(savedCurrent_);
  }

  void startsAtDataFolderProgramFolderOrCurrentFolder_data() {
    QTest::addColumn<QString>("dataFolderPath");
    QTest::addColumn<QString>("expectedShown");
    // Paths under the temporary folder are filled in by the test.
    QTest::newRow("existing data folder") << "<data>" << "<data>";
    QTest::newRow("vanished data folder") << "<data>/gone" << "<program>";
    QTest::newRow("no data folder yet") << "" << "<current>";
    QTest::newRow("a root chosen before") << QDir::rootPath() << QDir::rootPath();
  }
  void startsAtDataFolderProgramFolderOrCurrentFolder() {
    QFETCH(QString, dataFolderPath);
    QFETCH(QString, expectedShown);
    const auto fill = [this](QString path) {
      return path.replace("<data>", dataFolder_).replace("<program>", programFolder_).replace("<current>", currentFolder_);
    };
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
      if (QTest::currentDataTag() == QByteArray("existing data folder")) guitest::SaveScreenshotIfAsked(dialog, "frmDir");
      dialog->reject();
    });
    QCOMPARE(ChooseDataFolder(nullptr, oldPath), oldPath);
  }

  void okGivesShownFolderWithSeparator() {
    guitest::AnswerDialog([&](QDialog* dialog) {
      QTRY_COMPARE(ShownFolder(dialog), dataFolder_);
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
    QCOMPARE(ChooseDataFolder(nullptr, AsDataFolderPath(dataFolder_)),
             Native(root) + QDir::separator());
  }

  void closingWithoutOkKeepsOldPath_data() {
    QTest::addColumn<bool>("withEscape");
    QTest::newRow("Escape key") << true;
    QTest::newRow("close box") << false;
  }
  void closingWithoutOkKeepsOldPath() {
    QFETCH(bool, withEscape);
    // The old folder is gone, so the dialog shows another; the path stays as it was.
    const QString oldPath = AsDataFolderPath(dataFolder_ + "/gone");
    guitest::AnswerDialog([&](QDialog* dialog) {
      QTRY_COMPARE(ShownFolder(dialog), programFolder_);
      ClickFolder(dialog, dataFolder_);
      QTRY_COMPARE(ShownFolder(dialog), dataFolder_);
      if (withEscape) {
        QTest::keyClick(dialog, Qt::Key_Escape);
      } else {
        dialog->close();
      }
      QVERIFY(!dialog->isVisible());
    });
    QCOMPARE(ChooseDataFolder(nullptr, oldPath), oldPath);
  }
};

QTEST_MAIN(TestFrmDir)
#include "tst_frmDir.moc"
