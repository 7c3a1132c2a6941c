// The commands that open the executable editors: their preconditions and
// messages, the refusal of executables they cannot use, and the windows they open.
#include <QAction>
#include <QDialog>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>
#include <memory>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include "ExeFixture.h"
#include "GuiTestSupport.h"
#include "Screenshot.h"
#include "core/exeedit/CupEntrants.h"
#include "core/exeedit/LeagueNames.h"
#include "core/exeedit/LeagueSettings.h"
#include "gui/common/AppInfo.h"
#include "gui/exeedit/frmAmiga.h"
#include "gui/exeedit/frmTeams.h"
#include "gui/shell/frmMain.h"

using namespace guitest;
namespace exe = drib::exe;

namespace {

// The executable is checked before the data folder: a window with only a data folder still gets
// this message, as the data rows below show.
constexpr const char* kNoExecutable = "Please Choose DRIB executable file first.";
constexpr const char* kNoDataFolder = "Please Choose DRIB data folder first.";

}  // namespace

// Every test builds a fresh main window through MainWindow; fixture_ supplies the executables and
// the data folder, which are made once in initTestCase and shared by all tests.
class TestExeEditorMenus : public QObject {
  Q_OBJECT

  QTemporaryDir program_;
  ExeFixture fixture_;
  // Paths of the PC and Amiga executables built in initTestCase; MainWindow copies them into each
  // new window.
  QString pcExe_, amigaExe_;

  // withPaths sets both executable paths; withDataFolder also reads the fixture's data folder, so
  // dataFolderOpened() follows that flag (checked in the guard test). The window is shown before
  // any path is set.
  std::unique_ptr<frmMain> MainWindow(bool withPaths, bool withDataFolder) {
    auto main = std::make_unique<frmMain>();
    main->show();
    if (withPaths) {
      main->pcExePath = pcExe_;
      main->amigaExePath = amigaExe_;
    }
    if (withDataFolder) {
      main->dataFolderPath = fixture_.dataFolder;
      main->ReadDataFolder();
    }
    return main;
  }

  // trigger runs the command synchronously, so any modal it opens must already have an answer
  // queued by AnswerDialog or AnswerNextMessage.
  static void Trigger(frmMain* main, const QString& action) { Find<QAction>(main, action)->trigger(); }

 private slots:
  // Keeping the application alive when its last window closes lets the closing tests close a main
  // window without ending the test run.
  void initTestCase() {
    AppInfo::SetProgramFolder(program_.path());
    QApplication::setQuitOnLastWindowClosed(false);
    // The two editions are built under different file names in the same fixture.
    pcExe_ = fixture_.MakeExecutableForEveryEditor(exe::Edition::Pc, "drb.exe", 1);
    amigaExe_ = fixture_.MakeExecutableForEveryEditor(exe::Edition::Amiga, "DRIB2", 2);
  }
  void cleanup() { guitest::FinishDialogs(); }

  void guardedCommandsAskForTheExecutableThenTheDataFolder_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("withPaths");
    QTest::addColumn<bool>("withDataFolder");
    QTest::addColumn<QString>("message");
    // Only these four commands are guarded; mnuLeagues opens even with nothing set. Each command
    // gets three rows, twelve in all, one for each combination that lacks something.
    for (const char* action : {"mnuEuroCups", "mnuPerLeague", "mnuAPerLeagues", "mnuWorldComp"}) {
      QTest::addRow("%s, nothing set", action) << action << false << false << kNoExecutable;
      QTest::addRow("%s, data folder only", action) << action << false << true << kNoExecutable;
      QTest::addRow("%s, executable only", action) << action << true << false << kNoDataFolder;
    }
  }
  void guardedCommandsAskForTheExecutableThenTheDataFolder() {
    QFETCH(QString, action);
    QFETCH(bool, withPaths);
    QFETCH(bool, withDataFolder);
    QFETCH(QString, message);
    QList<MessageSeen> seen;
    auto main = MainWindow(withPaths, withDataFolder);
    // Confirms the setup first, so a data folder that failed to load is not mistaken for the
    // guard's decision.
    QCOMPARE(main->dataFolderOpened(), withDataFolder);
    // Queued before Trigger, because the modal message box would otherwise block inside the
    // trigger call.
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Trigger(main.get(), action);
    // Exactly one message: the command stops at the first missing precondition instead of
    // reporting both.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, message);
    QCOMPARE(seen[0].title, QString(AppInfo::kTitle));
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
  }

  void eachCommandOpensItsWindowModally_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    // withPreconditions sets both executables and the data folder; only the first league-names row
    // runs without them.
    QTest::addColumn<bool>("withPreconditions");
    QTest::newRow("league names, nothing set") << "mnuLeagues"
                                               << "frmNames"
                                               << "DRIB Leagues" << false;
    QTest::newRow("league names") << "mnuLeagues"
                                  << "frmNames"
                                  << "DRIB Leagues" << true;
    QTest::newRow("PC league settings") << "mnuPerLeague"
                                        << "frmTeams"
                                        << "Teams Per League" << true;
    QTest::newRow("Amiga league settings") << "mnuAPerLeagues"
                                           << "frmAmiga"
                                           << "Teams Per League Amiga version" << true;
    QTest::newRow("PC cups") << "mnuEuroCups"
                             << "frmLeagues"
                             << "Europoean Competitions" << true;
    QTest::newRow("Amiga cups") << "mnuWorldComp"
                                << "frmAmiL"
                                << "Teams Per League" << true;
  }
  void eachCommandOpensItsWindowModally() {
    QFETCH(QString, action);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(bool, withPreconditions);
    auto main = MainWindow(withPreconditions, withPreconditions);
    // Snapshots of both executables show that opening and closing an editor without edits writes
    // to neither file.
    const QByteArray pc = ReadAll(pcExe_), amiga = ReadAll(amigaExe_);
    QString shown;
    // Runs while the dialog is modal inside Trigger; shown stays empty if no dialog appears, so
    // the comparison below fails. The checks require a modal window parented to the main window,
    // with a fixed size and no maximize button.
    AnswerDialog([&](QDialog* dialog) {
      shown = dialog->objectName();
      QCOMPARE(dialog->windowTitle(), caption);
      QVERIFY(dialog->isModal());
      QCOMPARE(dialog->parentWidget(), main.get());
      QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
      QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
      SaveScreenshotIfAsked(dialog, window);
      dialog->close();
    });
    Trigger(main.get(), action);
    QCOMPARE(shown, window);
    QCOMPARE(ReadAll(pcExe_), pc);
    QCOMPARE(ReadAll(amigaExe_), amiga);
  }

  void anExecutableTheEditorCannotUseIsRefused_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("defect");
    QTest::addColumn<QString>("reason");
    for (const char* action : {"mnuEuroCups", "mnuPerLeague", "mnuAPerLeagues", "mnuWorldComp"}) {
      QTest::addRow("%s, too short", action) << action << "short"
                                             << "bytes long";
      QTest::addRow("%s, read-only", action) << action << "read-only"
                                             << "read-only";
      QTest::addRow("%s, missing", action) << action << "missing"
                                           << "does not exist";
#ifndef Q_OS_WIN
      // Opening a pipe would wait for a writer; a device never ends. (Made
      // here as POSIX systems have them.)
      QTest::addRow("%s, named pipe", action) << action << "pipe"
                                              << "It is not a regular file.";
      QTest::addRow("%s, device", action) << action << "device"
                                          << "It is not a regular file.";
#endif
    }
  }
  void anExecutableTheEditorCannotUseIsRefused() {
    QFETCH(QString, action);
    QFETCH(QString, defect);
    QFETCH(QString, reason);
    // Example: for mnuWorldComp both flags are true, so the file must reach
    // LastCupPosition(Amiga); for mnuPerLeague it is LastLeaguePosition(Pc).
    const bool amiga = action == "mnuAPerLeagues" || action == "mnuWorldComp";
    const bool cups = action == "mnuEuroCups" || action == "mnuWorldComp";
    const exe::Edition edition = amiga ? exe::Edition::Amiga : exe::Edition::Pc;
    const exe::Position needed = cups ? exe::LastCupPosition(edition) : exe::LastLeaguePosition(edition);
    // Only "short" is one byte below the needed size; every other defect starts from a file of
    // exactly that size, so only the defect under test is wrong.
    QString path = fixture_.MakeExecutable("broken", defect == "short" ? needed - 1 : needed);
    // Removing every write bit leaves the file readable, so only the refusal to write is tested.
    if (defect == "read-only") QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // The broken file stays in the fixture folder; the window is pointed at a name that is never
    // created.
    if (defect == "missing") path = fixture_.dir.path() + "/none";
#ifndef Q_OS_WIN
    if (defect == "pipe") {
      path = fixture_.dir.path() + "/pipe";
      QFile::remove(path);
      // An earlier row may have left a pipe behind, hence the remove first; a failed mkfifo fails
      // the row here instead of later.
      QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
#endif
    if (defect == "device") path = "/dev/zero";
    const bool special = defect == "pipe" || defect == "device";
    // Special files get no snapshot: reading a pipe waits for a writer, and /dev/zero never ends.
    const QByteArray before = special ? QByteArray() : ReadAll(path);  // reading a pipe would wait

    auto main = MainWindow(true, true);
    (amiga ? main->amigaExePath : main->pcExePath) = path;
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Trigger(main.get(), action);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    // Matched as a substring, so the text around the reason may vary; a failure prints the whole
    // message.
    QVERIFY2(seen[0].text.contains(reason), qPrintable(seen[0].text));
    if (!special) QCOMPARE(ReadAll(path), before);
    // /dev/zero is left alone; other rows give the owner write permission back so the read-only
    // file can be removed.
    if (defect == "device") return;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(path);
  }

  void closingTheMainWindowClosesTheLeagueSettingsAndReleasesTheExecutable() {
    auto main = MainWindow(true, true);
    // QPointer turns null when the dialog is deleted, so the final check reads no dangling
    // pointer.
    QPointer<frmTeams> teams;
    bool openWhileShown = false;
    AnswerDialog([&](QDialog* dialog) {
      teams = qobject_cast<frmTeams*>(dialog);
      QVERIFY(teams);
      openWhileShown = teams->executableOpen();
      // Closing the main window from inside the modal handler must hide the editor and close its
      // executable before this call returns.
      main->close();
      QVERIFY(!teams->isVisible());
      QVERIFY(!teams->executableOpen());
    });
    Trigger(main.get(), "mnuPerLeague");
    QVERIFY(openWhileShown);
    QVERIFY(teams.isNull());  // gone with the command that showed it
  }

  void closingTheMainWindowDuringTheAmigaComparisonStopsIt() {
    auto main = MainWindow(true, true);
    // Becomes null once the comparison window is deleted, which the step below and the final check
    // rely on.
    QPointer<frmAmiga> amiga;
    bool stopped = false;
    AnswerDialog([&](QDialog* dialog) {
      amiga = qobject_cast<frmAmiga*>(dialog);
      QVERIFY(amiga);
      QObject stepsOfThisTest;  // ends the steps' slot with the test
      // The step is repeated on each event pass until it returns true; it waits for the progress
      // value to reach 2, so the close lands in the middle of the comparison.
      AtEachEventPass(&stepsOfThisTest, [&] {
        QProgressDialog* progress = amiga ? ProgressOf(amiga) : nullptr;
        if (!progress || progress->value() < 2) return false;
        main->close();
        return true;
      });
      // No message follows: the comparison ends with its window.
      Find<QPushButton>(amiga, "Command1")->click();
      // Evaluated after click() returns: the window is hidden, its executable closed and its
      // progress dialog gone.
      stopped = !amiga->isVisible() && !amiga->executableOpen() && !ProgressOf(amiga);
    });
    Trigger(main.get(), "mnuAPerLeagues");
    QVERIFY(stopped);
    QVERIFY(amiga.isNull());
    // Confirms that the close requested during the comparison also took effect on the main window.
    QVERIFY(!main->isVisible());
  }
};

QTEST_MAIN(TestExeEditorMenus)
#include "tst_ExeEditorMenus.moc"
