/*
 * Checks that the bitmaps compiled into the program as Qt resources load at their expected sizes
 * as 8-bit indexed images, that the stars picture holds the colours drawn in it, and that the icon
 * bitmap makes a usable 32 by 32 window icon.
 */
#include <QIcon>
#include <QImage>
#include <QtTest>

// The pictures built into the program as Qt resources.
class TestResources : public QObject {
  Q_OBJECT
 private slots:
  void loadsEachPictureAtItsSize_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("stars") << ":/pictures/stars.bmp" << QSize(64, 177);
    QTest::newRow("faces") << ":/pictures/faces.bmp" << QSize(48, 16);
    QTest::newRow("pitch") << ":/pictures/pitch.bmp" << QSize(150, 200);
    QTest::newRow("open") << ":/pictures/open.bmp" << QSize(16, 16);
    QTest::newRow("save") << ":/pictures/save.bmp" << QSize(16, 16);
    QTest::newRow("icon") << ":/pictures/icon.bmp" << QSize(32, 32);
  }
  void loadsEachPictureAtItsSize() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    // Each picture must load as 8-bit palette indices rather than being converted to full colour.
    QCOMPARE(image.format(), QImage::Format_Indexed8);
  }

  void readsTheStarColoursAsDrawn() {
    const QImage stars(":/pictures/stars.bmp");
    QCOMPARE(stars.pixel(0, 0), qRgb(0, 0, 0));
    QSet<QRgb> lastRow;
    // Rows 162 to 176, the last fifteen of the 177, must hold all five listed colours somewhere
    // among them.
    for (int y = 162; y < 177; ++y)
      for (int x = 0; x < 64; ++x) lastRow.insert(stars.pixel(x, y));
    for (QRgb color : {qRgb(119, 0, 34), qRgb(255, 0, 0), qRgb(255, 119, 17), qRgb(255, 255, 0), qRgb(255, 255, 255)})
      QVERIFY(lastRow.contains(color));
  }

  void makesAWindowIcon() {
    const QIcon icon(":/pictures/icon.bmp");
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.pixmap(32, 32).size(), QSize(32, 32));
  }
};

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
