#include <QLabel>
#include <QProcess>
#include <QtTest>

#include "GuiTestSupport.h"
#include "Screenshot.h"
#include "gui/common/AppInfo.h"
#include "gui/common/WebPage.h"
#include "gui/common/WindowIcon.h"
#include "gui/shell/frmAbout.h"

namespace {
// Run under a window manager (run_with_window_manager.sh), windows get
// frames, which the manager adds after a window is shown.
bool FramesExpected() { return qEnvironmentVariableIsSet("DRIB_WINDOW_FRAMES"); }

// The frame the window manager gave the window, as the manager says on the
// window itself (_NET_FRAME_EXTENTS: left, right, top, bottom); none before
// it framed the window. Qt's own frameGeometry() keeps the frame Qt saw
// first until the window is configured again, which may be before the
// manager framed it.
QMargins ManagerFrame(const QWidget* window) {
  QProcess xprop;
  xprop.start("xprop", {"-id", QString::number(window->winId()), "_NET_FRAME_EXTENTS"});
  if (!xprop.waitForFinished() || xprop.exitCode() != 0) return {};
  const QString said = QString::fromLocal8Bit(xprop.readAllStandardOutput());
  const QStringList sides = said.section('=', 1).split(',', Qt::SkipEmptyParts);
  if (!said.contains("CARDINAL") || sides.size() != 4) return {};
  return {sides[0].trimmed().toInt(), sides[2].trimmed().toInt(), sides[1].trimmed().toInt(),
          sides[3].trimmed().toInt()};
}

// The window as a user sees it, frame and all.
QRect SeenFrame(const QWidget* window) {
  return FramesExpected() ? window->geometry().marginsAdded(ManagerFrame(window)) : window->frameGeometry();
}
bool Framed(const QWidget* window) { return !ManagerFrame(window).isNull(); }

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
    // Of a fixed size, as the main window is: a window manager gives it the
    // frame it gives the dialog, without a border to resize it by.
    mainWindow_.setGeometry(100, 80, 700, 500);
    mainWindow_.setFixedSize(700, 500);
    mainWindow_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow_));
    if (FramesExpected()) QVERIFY2(QTest::qWaitFor([&] { return Framed(&mainWindow_); }), "the main window got no frame");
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

  // Frame on frame, as a user sees both windows: the title bar makes a frame
  // taller above its client area than below.
  void opensModallyCentredOnMainWindow() {
    guitest::AnswerDialog([&](QDialog* dialog) {
      QCOMPARE(dialog->objectName(), QString("frmAbout"));
      QVERIFY(dialog->isModal());
      if (FramesExpected()) QVERIFY2(QTest::qWaitFor([&] { return Framed(dialog); }), "the dialog got no frame");
      // Within a pixel each way: odd and even widths round the centre differently.
      const QPoint offset = SeenFrame(dialog).center() - SeenFrame(&mainWindow_).center();
      QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1, qPrintable(QString("off by %1,%2").arg(offset.x()).arg(offset.y())));
      dialog->accept();
    });
    ShowAboutBox(&mainWindow_);
  }
};

QTEST_MAIN(TestFrmAbout)
#include "tst_frmAbout.moc"
