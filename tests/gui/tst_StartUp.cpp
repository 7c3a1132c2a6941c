/*
 * Drives StartUp with a temporary program folder and a factory lambda for the main window. A
 * missing, unreadable or malformed kit sheet must bring one critical message, a false result and
 * no factory call. A valid sheet, including the forms paint programs save, must let the factory
 * build a window that ends up shown. Message boxes are answered by handlers set before StartUp
 * runs, and the splash is checked by object name both during and after the start.
 */
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <memory>

#include "GuiTestSupport.h"
#include "core/editing/KitPalette.h"
#include "core/editing/KitSheet.h"
#include "gui/common/AppInfo.h"
#include "gui/editing/KitSheetStore.h"
#include "gui/shell/StartUp.h"
#include "support/BmpVariants.h"

namespace {
// Finds the splash by object name among all top-level widgets, so no pointer to it is needed.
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
    // A directory named kitsO.bmp exists but cannot be read as a file, and must give the same
    // message as an absent sheet.
    if (folderInItsPlace) QDir(programFolder.path()).mkdir("kitsO.bmp");

    QList<guitest::MessageSeen> seen;
    bool splashShownWithMessage = false;
    // The handler records whether the splash was still on show when the message appeared, then
    // presses OK.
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
    // No players folder shows the start stopped before making the photo folder.
    QVERIFY(!QDir(programFolder.filePath("players")).exists());
  }

  void aSheetThatIsNoKitSheetIsRefusedAndEnds_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // Each bad sheet is the shipped kit sheet with one change, so each row trips only one check.
    QFile good(QString(DRIB_RESOURCES) + "/kitsO.bmp");
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray sheet = good.readAll();
    QByteArray narrow = sheet;
    // In the BMP header the width is stored from offset 18 and the height from offset 22, so these
    // single bytes give 80 and 20 against the 81 x 36 a sheet needs.
    narrow[18] = 80;  // width 80
    QTest::newRow("empty file") << QByteArray() << "It is not a Windows bitmap.";
    // Dropping the last 100 bytes leaves the header whole but fewer pixel bytes than it declares.
    QTest::newRow("cut off") << sheet.left(sheet.size() - 100) << "The bitmap's pixels are cut off.";
    QTest::newRow("wrong width") << narrow
                                 << "The bitmap is 80 x 36 pixels; a kit sheet is 81 pixels wide and at least 36 high.";
    QByteArray low = sheet;
    low[22] = 20;  // height 20
    QTest::newRow("too low") << low
                             << "The bitmap is 81 x 20 pixels; a kit sheet is 81 pixels wide and at least 36 high.";
    QByteArray twoBits = sheet;
    // Offset 28 holds the bits per pixel, which the expected message reports as 2.
    twoBits[28] = 2;
    QTest::newRow("wrong depth")
        << twoBits
        << "The bitmap has 2 bits per pixel, which the editor cannot read; save it as a 24-bit or 8-bit BMP.";
    QByteArray jpeg = sheet;
    jpeg[30] = 4;  // a JPEG picture inside
    QTest::newRow("compressed as JPEG")
        << jpeg << "The bitmap holds a JPEG picture, which the editor cannot read; save it as a 24-bit or 8-bit BMP.";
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

  // The kit sheet saved again by a paint program, in any form it writes:
  // the editor starts and draws from the same sheet.
  void aSheetAsPaintProgramsWriteItStartsTheEditor_data() {
    QTest::addColumn<int>("variant");
    // Only forms of 8 bits or more get a row, since the refusal message names 24-bit and 8-bit as
    // the forms the editor reads.
    const auto& variants = drib::testing::PaintProgramBmpVariants();
    for (int i = 0; i < int(variants.size()); ++i)
      if (variants[std::size_t(i)].bits >= 8) QTest::newRow(variants[std::size_t(i)].name.c_str()) << i;
  }
  void aSheetAsPaintProgramsWriteItStartsTheEditor() {
    QFETCH(int, variant);
    const drib::testing::BmpVariant& form = drib::testing::PaintProgramBmpVariants()[std::size_t(variant)];
    // The shipped sheet is decoded once and re-encoded in the chosen form, so both files carry the
    // same picture.
    const drib::Expected<drib::RgbImage> original = drib::ReadKitSheet(std::string(DRIB_RESOURCES) + "/kitsO.bmp");
    QVERIFY(original);
    QTemporaryDir programFolder;
    AppInfo::SetProgramFolder(programFolder.path());
    QFile kitSheet(programFolder.filePath("kitsO.bmp"));
    QVERIFY(kitSheet.open(QIODevice::WriteOnly));
    const drib::Bytes bytes = drib::testing::EncodeBmpVariant(original.value(), form);
    kitSheet.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    kitSheet.close();

    std::unique_ptr<QWidget> mainWindow;
    QVERIFY(StartUp([&] {
      mainWindow = std::make_unique<QWidget>();
      return mainWindow.get();
    }));
    const drib::RgbImage* sheet = KitSheetStore::Sheet();
    QVERIFY(sheet);
    // Four palette entries fill the kit colours. Each of the four styles is drawn from the loaded
    // sheet and from the original, and the two are compared pixel by pixel.
    const drib::KitColours colours{drib::KitPalette[3], drib::KitPalette[6], drib::KitPalette[7], drib::KitPalette[9]};
    for (int style = 0; style < 4; ++style) {
      const drib::RgbImage drawn = drib::DrawKit(*sheet, style, colours);
      const drib::RgbImage expected = drib::DrawKit(original.value(), style, colours);
      for (int y = 0; y < drawn.height; ++y)
        for (int x = 0; x < drawn.width; ++x) {
          const drib::Rgb a = drawn.at(x, y), e = expected.at(x, y);
          // Each channel may differ by as much as ChannelTolerance allows for this form. A failure
          // names the style and the pixel.
          const int tolerance = drib::testing::ChannelTolerance(form);
          QVERIFY2(std::abs(a.red - e.red) <= tolerance && std::abs(a.green - e.green) <= tolerance &&
                       std::abs(a.blue - e.blue) <= tolerance,
                   qPrintable(QString("style %1, pixel %2,%3").arg(style).arg(x).arg(y)));
        }
    }
  }

  void withKitSheetCreatesPhotoFolderAndShowsMainWindow() {
    QTemporaryDir programFolder;
    AppInfo::SetProgramFolder(programFolder.path());
    QVERIFY(QFile::copy(QString(DRIB_RESOURCES) + "/kitsO.bmp", programFolder.filePath("kitsO.bmp")));

    std::unique_ptr<QWidget> mainWindow;
    bool splashShownWhileBuilding = false;
    bool photoFolderBeforeBuilding = false;
    // The factory notes the splash and the players folder at the moment it runs, showing the
    // folder is made first and the splash stays up while the window is built.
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
    // Once StartUp returns true, the window is shown and the splash is gone.
    QVERIFY(!SplashIsVisible());
  }
};

QTEST_MAIN(TestStartUp)
#include "tst_StartUp.moc"
