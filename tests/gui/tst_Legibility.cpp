// Every window of the program as users with a large desktop font or a dark
// desktop see it: no text cut off, no text lost in its background.
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QtTest>
#include <functional>

#include "ExeFixture.h"
#include "LegibilityChecks.h"
#include "MainWindowFixture.h"
#include "Screenshot.h"
#include "core/editing/SkillRules.h"
#include "core/exchange/PlayerClipboard.h"
#include "core/exeedit/ExePositions.h"
#include "gui/common/EditorStyle.h"
#include "gui/exchange/frmBuffer.h"
#include "gui/shell/frmDir.h"
#include "gui/shell/frmSplash.h"

using namespace guitest;
namespace exe = drib::exe;

namespace {

// A dark desktop palette, as dark themes set it.
QPalette DarkPalette() {
  // Window and Base are dark greys (53 and 35), text is near white (230), and `off` at 127 sits
  // between them for placeholders and disabled text.
  QPalette dark;
  const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230), off(127, 127, 127);
  dark.setColor(QPalette::Window, window);
  dark.setColor(QPalette::WindowText, text);
  dark.setColor(QPalette::Base, base);
  dark.setColor(QPalette::AlternateBase, window);
  dark.setColor(QPalette::Text, text);
  dark.setColor(QPalette::Button, window);
  dark.setColor(QPalette::ButtonText, text);
  dark.setColor(QPalette::BrightText, Qt::red);
  // QColor::lighter and darker scale the window grey's brightness: lighter(150) gives about 80,
  // lighter(125) about 66, darker(120) about 44 and darker(150) about 35.
  dark.setColor(QPalette::Light, window.lighter(150));
  dark.setColor(QPalette::Midlight, window.lighter(125));
  dark.setColor(QPalette::Mid, window.darker(120));
  dark.setColor(QPalette::Dark, window.darker(150));
  dark.setColor(QPalette::Shadow, Qt::black);
  dark.setColor(QPalette::Link, QColor(42, 130, 218));
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  dark.setColor(QPalette::HighlightedText, Qt::black);
  dark.setColor(QPalette::ToolTipBase, base);
  dark.setColor(QPalette::ToolTipText, text);
  dark.setColor(QPalette::PlaceholderText, off);
  // The three-argument setColor after the general ones overrides only the Disabled group, so
  // enabled text stays at 230 and disabled text drops to 127.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    dark.setColor(QPalette::Disabled, role, off);
  return dark;
}

// The skill boxes' colours on the grid's white and grey rows are the
// design's own, some of them below the legibility figure on grey.
bool DesignSkillColour(const QWidget* control, ColourPair colours) {
  // Only line edits are excused; every other widget is always judged by the legibility figure.
  if (!qobject_cast<const QLineEdit*>(control)) return false;
  const QColor background = colours.background;
  // The background must match white or the 192 grey exactly; any other shade is not excused.
  if (background != QColor(Qt::white) && background != QColor(192, 192, 192)) return false;
  // Tries every skill value from 0 up to and including kHighestSkill, comparing RGB so that alpha
  // and colour spec do not spoil the match.
  for (int value = 0; value <= drib::kHighestSkill; ++value)
    if (ToRgb(colours.text) == drib::SkillColour(value)) return true;
  return false;
}

}  // namespace

// Qt Test runs the private slots in order, and cleanup restores the font and palette after each
// one, so a large font or dark palette never leaks into the next test.
class TestLegibility : public QObject {
  Q_OBJECT

  MainWindowFixture main_;
  ExeFixture exeFixture_;
  QString pcExe_, amigaExe_;
  // Taken in initTestCase before any test changes the font, so cleanup can put the design font
  // back.
  QFont designFont_;

  using Inspect = std::function<void(QWidget* window, const QString& name)>;

  // Opens each window of the program the way a user does, over a team of the
  // demo data, and hands it to `inspect` while it is on show.
  void OpenEveryWindow(const Inspect& inspect) {
    main_.SetUp();
    frmMain* window = main_.Window();
    // The executables made in initTestCase are assigned before any modal window is opened from
    // this window.
    window->pcExePath = pcExe_;
    window->amigaExePath = amigaExe_;
    main_.OpenDemoFolder();
    // The first country in the list, then its first team, so that team-based windows have players
    // to show.
    main_.ChooseCountry(main_.List("cmbNTEAMS")->itemText(0));
    main_.ChooseTeam(0);
    inspect(window, "frmMain");

    struct ModalWindow {
      const char* name;
      std::function<void()> open;
    };
    auto trigger = [window](const char* action) { return [=] { Find<QAction>(window, action)->trigger(); }; };
    const ModalWindow modal[] = {
        {"frmAbout", trigger("mnuAbout")},
        {"frmDir", [=] { Find<QPushButton>(window, "cmdDir")->click(); }},
        {"frmTact", [=] { Find<QPushButton>(window, "cmdLoadIndex")->click(); }},
        {"frmNames", trigger("mnuLeagues")},
        {"frmTeams", trigger("mnuPerLeague")},
        {"frmAmiga", trigger("mnuAPerLeagues")},
        {"frmLeagues", trigger("mnuEuroCups")},
        {"frmAmiL", trigger("mnuWorldComp")},
    };
    for (const ModalWindow& each : modal) {
      QString shown;
      // The handler is registered before open() shows the window; it inspects the dialog while it
      // is on show, then rejects it so the loop can go on.
      AnswerDialog([&](QDialog* dialog) {
        shown = dialog->objectName();
        inspect(dialog, each.name);
        dialog->reject();
      });
      each.open();
      FinishDialogs();
      // `shown` stays empty if no dialog appeared, and holds another name if the wrong one did;
      // either fails here.
      QCOMPARE(shown, QString(each.name));
    }

    // Before a data folder is set, the folder dialog offers the demo data too.
    QVERIFY(QDir().mkpath(main_.ProgramFolder() + "/demo-data"));
    {
      // The block's scope destroys the dialog before the next window opens.
      frmDir firstStart(QString(), window);
      firstStart.show();
      inspect(&firstStart, "frmDir-first");
    }

    trigger("mnuFindPlayer")();
    auto* find = Find<QWidget>(window, "frmFindPlayer");
    Find<QLineEdit>(find, "txtFind")->setText("a");
    inspect(find, "frmFindPlayer");
    find->close();

    drib::PlayerClipboard clipboard;
    // Two players, 0 and 5, so that the buffer window has entries to lay out.
    clipboard.Copy(main_.CurrentTeam().players[0]);
    clipboard.Copy(main_.CurrentTeam().players[5]);
    {
      frmBuffer buffer(clipboard, window);
      buffer.show();
      inspect(&buffer, "frmBuffer");
    }

    // The splash lives to the end of the function, so it is destroyed after TearDown.
    frmSplash splash;
    splash.show();
    inspect(&splash, "frmSplash");
    main_.TearDown();
  }

  static void SetDesktopFont(double pointSize) {
    // Keeps the current family and changes only the size, application-wide.
    QFont font = QApplication::font();
    font.setPointSizeF(pointSize);
    QApplication::setFont(font);
  }

 private slots:
  void initTestCase() {
    QApplication::setStyle(new EditorStyle);
    // Without this, closing the last inspected window could end the application mid-test.
    QApplication::setQuitOnLastWindowClosed(false);
    designFont_ = QApplication::font();
    pcExe_ = exeFixture_.MakeExecutableForEveryEditor(exe::Edition::Pc, "drb.exe", 1);
    amigaExe_ = exeFixture_.MakeExecutableForEveryEditor(exe::Edition::Amiga, "DRIB2", 2);
  }
  void cleanup() {
    FinishDialogs();
    QApplication::setFont(designFont_);
    QApplication::setPalette(QApplication::style()->standardPalette());
  }

  void noTextIsCutAtAnyDesktopFontSize_data() {
    QTest::addColumn<double>("pointSize");
    // Rows are named like "14 pt" through %g.
    for (double size : {9.0, 11.0, 14.0, 18.0}) QTest::addRow("%g pt", size) << size;
  }
  void noTextIsCutAtAnyDesktopFontSize() {
    QFETCH(double, pointSize);
    SetDesktopFont(pointSize);
    QStringList cuts;
    // Cuts from all windows are collected first, so one run names every cut instead of stopping at
    // the first.
    OpenEveryWindow([&](QWidget* window, const QString& name) {
      for (const QString& cut : CutTexts(window)) cuts << name + ": " + cut;
      SaveScreenshotIfAsked(window, QString("%1-%2pt").arg(name).arg(pointSize));
    });
    for (const QString& cut : cuts) qWarning("%s", qPrintable(cut));
    QVERIFY2(cuts.isEmpty(), "texts are cut off, each named above");
  }

  // A main window grown past the screen keeps its menu bar and status bar
  // on the screen and scrolls its client area to the last grid row.
  void aMainWindowTallerThanTheScreenScrollsItsClientArea() {
    SetDesktopFont(18.0);
    main_.SetUp();
    frmMain* window = main_.Window();
    // availableGeometry leaves out taskbars and docks, so the frame must fit the usable area.
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY2(screen.contains(window->frameGeometry()), qPrintable(QString("%1x%2 on %3x%4")
                                                                    .arg(window->frameGeometry().width())
                                                                    .arg(window->frameGeometry().height())
                                                                    .arg(screen.width())
                                                                    .arg(screen.height())));
    auto* scroller = Find<QScrollArea>(window, "scrClient");
    // At 18 pt the grid is taller than its viewport, so scrolling is really needed.
    QVERIFY(scroller->widget()->height() > scroller->viewport()->height());
    // The casts give the initializer list one element type.
    for (QWidget* bar : {static_cast<QWidget*>(window->menuBar()), static_cast<QWidget*>(window->statusBar())}) {
      QVERIFY(bar->isVisible());
      QVERIFY(window->rect().contains(QRect(bar->mapTo(window, QPoint()), bar->size())));
    }
    QLineEdit* last = Find<QLineEdit>(window, "txtF_15");
    scroller->ensureWidgetVisible(last);
    // After scrolling, the last row's box, mapped into viewport coordinates, must lie wholly
    // inside the viewport.
    QVERIFY(scroller->viewport()->rect().contains(QRect(last->mapTo(scroller->viewport(), QPoint()), last->size())));
    if (ScreenshotAsked()) {
      // The exposure wait runs only when a screenshot is asked for, which keeps normal runs fast.
      QVERIFY(QTest::qWaitForWindowExposed(window));
      SaveScreenIfAsked("main-window-18pt-screen");
    }
    main_.TearDown();
  }

  void everyTextStandsOutOnADarkDesktop() {
    QApplication::setPalette(DarkPalette());
    QStringList illegible;
    OpenEveryWindow([&](QWidget* window, const QString& name) {
      // DesignSkillColour excuses the grid's skill colours, which fall below the figure on grey by
      // design.
      for (const QString& text : IllegibleTexts(window, DesignSkillColour)) illegible << name + ": " + text;
      SaveScreenshotIfAsked(window, name + "-dark");
    });
    for (const QString& text : illegible) qWarning("%s", qPrintable(text));
    QVERIFY2(illegible.isEmpty(), "texts are hard to read, each named above");
  }
};

QTEST_MAIN(TestLegibility)
#include "tst_Legibility.moc"
