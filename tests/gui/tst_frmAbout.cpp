#include <QLabel>
#include <QtTest>

#include "GuiTestSupport.h"
#include "Screenshot.h"
#include "shell/AppInfo.h"
#include "shell/WebPage.h"
#include "shell/WindowIcon.h"
#include "shell/frmAbout.h"

namespace {
// The label's text fits the label: one line wide enough, or wrapped lines high enough.
bool TextFits(const QLabel* label) {
  if (label->wordWrap()) return label->heightForWidth(label->width()) <= label->height();
  return label->sizeHint().width() <= label->width() && label->sizeHint().height() <= label->height();
}
}  // namespace

class TestFrmAbout : public QObject {
  Q_OBJECT

  QWidget mainWindow_;

 private slots:
  void initTestCase() {
    mainWindow_.setGeometry(100, 80, 700, 500);
    mainWindow_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow_));
  }
  void cleanup() {
    guitest::FinishDialogs();
    SetWebPageOpener({});
  }

  void showsVersionCreditAndLinkTitles() {
    frmAbout about(&mainWindow_);
    QCOMPARE(about.objectName(), QString("frmAbout"));
    QCOMPARE(about.windowTitle(), QString("About"));
    QCOMPARE(about.size(), QSize(357, 124));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(!about.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!about.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    auto* icon = guitest::Find<QLabel>(&about, "picIcon");
    QCOMPARE(icon->geometry(), QRect(8, 8, 57, 57));
    const QImage mainIcon = MainWindowIcon().pixmap(57, 57).toImage();
    QVERIFY(!mainIcon.isNull());
    QCOMPARE(icon->pixmap().toImage(), mainIcon);
    QCOMPARE(about.windowIcon().pixmap(57, 57).toImage(), mainIcon);
    QCOMPARE(guitest::Find<QLabel>(&about, "lblVer")->text(), "Dribbledesk ver." + AppInfo::Version());
    QVERIFY(!guitest::Find<QLabel>(&about, "Label1")->text().isEmpty());
    auto* heading = guitest::Find<QLabel>(&about, "Label2");
    QCOMPARE(heading->text(), QString("USEFULL WEB LINKS"));
    QVERIFY(heading->alignment().testFlag(Qt::AlignHCenter));
    QCOMPARE(heading->geometry().center().x(), about.rect().center().x());

    auto* left = guitest::Find<QLabel>(&about, "Label3");
    auto* right = guitest::Find<QLabel>(&about, "Label5");
    QVERIFY(left->geometry().right() < right->geometry().left());
    QVERIFY(heading->geometry().bottom() < left->geometry().top());
    for (QLabel* link : {left, right}) {
      QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
      QVERIFY(link->font().bold());
      QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
  }

  void everyTextFitsWithoutOverlap() {
    frmAbout about(&mainWindow_);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    guitest::SaveScreenshotIfAsked(&about, "frmAbout");
    const QList<QLabel*> labels = about.findChildren<QLabel*>();
    QCOMPARE(labels.size(), 6);
    for (QLabel* label : labels) {
      QVERIFY2(about.rect().contains(label->geometry()), qPrintable(label->objectName()));
      if (label->objectName() != "picIcon") QVERIFY2(TextFits(label), qPrintable(label->objectName()));
      for (QLabel* other : labels) {
        if (other != label) QVERIFY2(!label->geometry().intersects(other->geometry()), qPrintable(label->objectName()));
      }
    }
  }

  void linkClickOpensItsPage_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QUrl>("page");
    QTest::newRow("left link") << "Label3" << QUrl("https://www.qt.io/");
    QTest::newRow("right link") << "Label5" << QUrl("https://www.theifab.com/");
  }
  void linkClickOpensItsPage() {
    QFETCH(QString, label);
    QFETCH(QUrl, page);
    QList<QUrl> opened;
    SetWebPageOpener([&](const QUrl& url) { opened << url; });
    frmAbout about(&mainWindow_);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    QTest::mouseClick(guitest::Find<QLabel>(&about, label), Qt::LeftButton);
    QCOMPARE(opened, QList<QUrl>{page});
    QVERIFY(about.isVisible());
  }

  void opensModallyCentredOnMainWindow() {
    guitest::AnswerDialog([&](QDialog* dialog) {
      QCOMPARE(dialog->objectName(), QString("frmAbout"));
      QVERIFY(dialog->isModal());
      // Within a pixel each way: odd and even widths round the centre differently.
      const QPoint offset = dialog->frameGeometry().center() - mainWindow_.frameGeometry().center();
      QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1, qPrintable(QString("off by %1,%2").arg(offset.x()).arg(offset.y())));
      dialog->accept();
    });
    ShowAboutBox(&mainWindow_);
  }
};

QTEST_MAIN(TestFrmAbout)
#include "tst_frmAbout.moc"
