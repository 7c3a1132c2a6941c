#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "GuiTestSupport.h"
#include "shell/AppInfo.h"
#include "shell/StartUp.h"

namespace {
bool SplashIsVisible() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "frmSplash" && window->isVisible()) return true;
  }
  return false;
}
}  // namespace

class TestStartUp : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() { guitest::FinishDialogs(); }

  void withoutKitSheetShowsErrorAndEnds_data() {
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::newRow("kit sheet absent") << false;
    QTest::newRow("a folder named like the kit sheet") << true;
  }
  void withoutKitSheetShowsErrorAndEnds() {
    QFETCH(bool, folderInItsPlace);
    QTemporaryDir programFolder;
    AppInfo::SetProgramFolder(programFolder.path());
    if (folderInItsPlace) QDir(programFolder.path()).mkdir("kitsO.bmp");

    QList<guitest::MessageSeen> seen;
    bool splashShownWithMessage = false;
    guitest::AnswerMessageBox([&](QMessageBox* box) {
      splashShownWithMessage = SplashIsVisible();
      seen.append({box->windowTitle(), box->text(), box->icon()});
      box->button(QMessageBox::Ok)->click();
    });
    bool factoryCalled = false;
    const bool started = StartUp([&]() -> QWidget* {
      factoryCalled = true;
      return nullptr;
    });

    QVERIFY(!started);
    QVERIFY(!factoryCalled);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, QString("Dribbledesk"));
    QCOMPARE(seen[0].text, QString("File kitsO.bmp didnt found in Dribbledesk directory.\n"
                                   "Copy it there and reopen application."));
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QVERIFY(splashShownWithMessage);
    QVERIFY(!SplashIsVisible());
    QVERIFY(!QDir(programFolder.filePath("players")).exists());
  }

  void aSheetThatIsNoKitSheetIsRefusedAndEnds_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QFile good(QString(DRIB_RESOURCES) + "/kitsO.bmp");
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray sheet = good.readAll();
    QByteArray narrow = sheet;
    narrow[18] = 80;  // width 80
    QTest::newRow("empty file") << QByteArray() << "It is not a Windows bitmap.";
    QTest::newRow("cut off") << sheet.left(sheet.size() - 100) << "The bitmap's pixels are cut off.";
    QTest::newRow("wrong width") << narrow
                                 << "The bitmap is 80 x 36 pixels; a kit sheet is 81 pixels wide and at least 36 high.";
    QByteArray low = sheet;
    low[22] = 20;  // height 20
    QTest::newRow("too low") << low
                             << "The bitmap is 81 x 20 pixels; a kit sheet is 81 pixels wide and at least 36 high.";
    QByteArray sixteenBits = sheet;
    sixteenBits[28] = 16;
    QTest::newRow("wrong depth") << sixteenBits << "The bitmap has 16 bits per pixel; a kit sheet needs 1, 4, 8, 24 or 32.";
    QByteArray compressed = sheet;
    compressed[30] = 1;  // run-length encoded
    QTest::newRow("compressed") << compressed << "The bitmap is compressed.";
  }
  void aSheetThatIsNoKitSheetIsRefusedAndEnds() {
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir programFolder;
    AppInfo::SetProgramFolder(programFolder.path());
    QFile kitSheet(programFolder.filePath("kitsO.bmp"));
    QVERIFY(kitSheet.open(QIODevice::WriteOnly));
    kitSheet.write(content);
    kitSheet.close();

    QList<guitest::MessageSeen> seen;
    guitest::AnswerNextMessage(QMessageBox::Ok, &seen);
    bool factoryCalled = false;
    const bool started = StartUp([&]() -> QWidget* {
      factoryCalled = true;
      return nullptr;
    });
    QVERIFY(!started);
    QVERIFY(!factoryCalled);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, QString("Dribbledesk"));
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QCOMPARE(seen[0].text, "File kitsO.bmp in Dribbledesk directory cannot be used:\n" + reason +
                               "\nReplace it and reopen application.");
    QVERIFY(!SplashIsVisible());
  }

  void withKitSheetCreatesPhotoFolderAndShowsMainWindow() {
    QTemporaryDir programFolder;
    AppInfo::SetProgramFolder(programFolder.path());
    QVERIFY(QFile::copy(QString(DRIB_RESOURCES) + "/kitsO.bmp", programFolder.filePath("kitsO.bmp")));

    std::unique_ptr<QWidget> mainWindow;
    bool splashShownWhileBuilding = false;
    bool photoFolderBeforeBuilding = false;
    const bool started = StartUp([&] {
      splashShownWhileBuilding = SplashIsVisible();
      photoFolderBeforeBuilding = QDir(programFolder.filePath("players")).exists();
      mainWindow = std::make_unique<QWidget>();
      return mainWindow.get();
    });

    QVERIFY(started);
    QVERIFY(mainWindow);
    QVERIFY(mainWindow->isVisible());
    QVERIFY(splashShownWhileBuilding);
    QVERIFY(photoFolderBeforeBuilding);
    QVERIFY(!SplashIsVisible());
  }
};

QTEST_MAIN(TestStartUp)
#include "tst_StartUp.moc"
