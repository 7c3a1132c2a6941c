/*
 * Checks the splash window frmSplash builds: a fixed 342 by 272 frameless splash window, filled
 * with dark blue and centred on the screen's available area, holding one label whose four lines
 * give the title, the version, a blank and a credit in bold yellow 18-point text.
 */
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

#include "Screenshot.h"
#include "gui/common/AppInfo.h"
#include "gui/shell/frmSplash.h"

class TestFrmSplash : public QObject {
  Q_OBJECT
 private slots:
  void isBorderlessDarkBlueAndCentred() {
    frmSplash splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));

    QCOMPARE(splash.objectName(), QString("frmSplash"));
    QCOMPARE(splash.size(), QSize(342, 272));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(splash.minimumSize(), splash.maximumSize());
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(splash.windowType(), Qt::SplashScreen);  // kept out of the task bar
    QVERIFY(splash.autoFillBackground());
    QCOMPARE(splash.palette().color(QPalette::Window), QColor(0, 0, 64));
    // Sampling a pixel of the grabbed image shows the background is actually painted, not only set
    // in the palette.
    QCOMPARE(splash.grab().toImage().pixelColor(1, 1), QColor(0, 0, 64));
    QCOMPARE(splash.frameGeometry().center(), splash.screen()->availableGeometry().center());
    guitest::SaveScreenshotIfAsked(&splash, "frmSplash");
  }

  void labelShowsTitleVersionAndCreditInYellowBold() {
    frmSplash splash;
    splash.show();
    auto* label = splash.findChild<QLabel*>("Label1");
    QVERIFY(label);

    const QStringList lines = label->text().split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QString("Dribbledesk"));
    QCOMPARE(lines[1], "v" + AppInfo::Version());
    QVERIFY(QRegularExpression(R"(^v\d+\.\d+\.\d+$)").match(lines[1]).hasMatch());
    QCOMPARE(lines[2], QString());
    QVERIFY(!lines[3].isEmpty());

    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().pointSize(), 18);
    // All four lines fit inside the window, the credit line wrapped as needed.
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
    QVERIFY(splash.rect().contains(label->geometry()));
  }
};

QTEST_MAIN(TestFrmSplash)
#include "tst_frmSplash.moc"
