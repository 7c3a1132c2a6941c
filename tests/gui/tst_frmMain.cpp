#include <QtTest>

#include "shell/frmMain.h"

class TestFrmMain : public QObject {
  Q_OBJECT
 private slots:
  void startsWithProductTitle() {
    frmMain window;
    QCOMPARE(window.objectName(), QString("frmMain"));
    QCOMPARE(window.windowTitle(), QString("Dribbledesk"));
  }
};

QTEST_MAIN(TestFrmMain)
#include "tst_frmMain.moc"
