// Unsaved edits outlive the editor: an editor process with edits in two teams
// is killed (SIGKILL) or asked to end (SIGTERM, SIGHUP), and the next start
// offers the edits again from the recovery journal.
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QtTest>
#include <memory>

#include <signal.h>

#include "RecoveryEdits.h"
#include "core/teamdata/EditJournal.h"
#include "demo/DemoData.h"
#include "gui/common/AppInfo.h"

using namespace guitest;

namespace {

// Presses the button of that caption on the next message box, recording its text.
ExpectationHandle PressOnNextMessage(const QString& caption, QString* text) {
  return AnswerMessageBox([caption, text](QMessageBox* box) {
    *text = box->text();
    for (QAbstractButton* button : box->buttons())
      if (button->text() == caption) return button->click();
    QFAIL("the message box has no such button");
  });
}

// Where two files first differ, for a failure's message.
QByteArray FirstDifference(const QByteArray& a, const QByteArray& b) {
  qsizetype i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return QString("sizes %1 and %2, first difference at offset %3").arg(a.size()).arg(b.size()).arg(i).toUtf8();
}

#define COMPARE_FILES(actual, expected) \
  QVERIFY2((actual) == (expected), FirstDifference((actual), (expected)).constData())

}  // namespace

class TestRecovery : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> folder_;
  QString program_;   // the program folder of the editor process and of the next start
  QString teamFile_;  // the file it edits
  QByteArray opened_;
  std::unique_ptr<frmMain> window_;

  QString Journal() const { return program_ + "/recovery.journal"; }

  // The file as a save without any kill leaves it: the same edits in a window
  // of this test on a copy, saved.
  QByteArray SavedWithoutKill() {
    const QString reference = folder_->path() + "/reference/TEAM.008";
    QDir().mkpath(folder_->path() + "/reference");
    QFile::copy(teamFile_, reference);
    AppInfo::SetProgramFolder(folder_->path() + "/reference");
    frmMain window;
    window.show();
    window.LoadTeamFile(reference, false);
    recoverytest::EditTwoTeams(&window);
    if (!window.SaveTeamFile()) return {};
    return ReadFile(reference);
  }

  // Starts the editor process, waits until it has made its edits, then ends
  // it with the signal and waits for it to go.
  // Starts the editor process and waits until it has made its edits; with
  // `asking`, until it has begun to close and shows its save question.
  void StartEditing(QProcess& editor, bool asking = false) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    editor.setProcessEnvironment(environment);
    QStringList arguments{program_, teamFile_};
    if (asking) arguments << "asking";
    editor.start(DRIB_RECOVERY_CHILD, arguments);
    QVERIFY(editor.waitForStarted());
    const QByteArray awaited = asking ? "asking" : "edited";
    QByteArray said;
    while (!said.contains(awaited) && editor.state() == QProcess::Running)
      if (editor.waitForReadyRead(30000)) said += editor.readAllStandardOutput();
    QVERIFY2(said.contains(awaited), editor.readAllStandardError().constData());
    QVERIFY(QFileInfo::exists(Journal()));
  }

  // Then ends it with the signal and waits for it to go.
  void EditInProcessAndEnd(int signal, QProcess& editor, bool asking = false) {
    StartEditing(editor, asking);
    if (QTest::currentTestFailed()) return;
    // Never kill(0, ...): that would end this test's whole process group.
    QVERIFY(editor.processId() > 0);
    ::kill(static_cast<pid_t>(editor.processId()), signal);
    QVERIFY(editor.waitForFinished(30000));
  }

  // The next start, with its question about the journal answered.
  QString StartAgainAnswering(const QString& caption) {
    AppInfo::SetProgramFolder(program_);
    window_ = std::make_unique<frmMain>();
    window_->show();
    QString question;
    PressOnNextMessage(caption, &question);
    window_->OfferRecovery();
    return question;
  }

  QString Status() { return Find<QLabel>(window_.get(), "lblStatus")->text(); }

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    program_ = folder_->path() + "/program";
    QVERIFY(QDir().mkpath(program_));
    QVERIFY(!drib::demo::WriteDemoFolder((folder_->path() + "/data").toStdString()).has_value());
    teamFile_ = folder_->path() + "/data/TEAM.008";
    opened_ = ReadFile(teamFile_);
  }
  void cleanup() {
    FinishDialogs();
    window_.reset();
    folder_.reset();
  }

  void editsOfAKilledEditorAreRecoveredAndSavedAsWithoutTheKill() {
    const QByteArray expected = SavedWithoutKill();
    QVERIFY(!expected.isEmpty() && expected != opened_);
    QProcess editor;
    EditInProcessAndEnd(SIGKILL, editor);
    QCOMPARE(editor.exitStatus(), QProcess::CrashExit);
    QCOMPARE(ReadFile(teamFile_), opened_);

    const QString question = StartAgainAnswering("Recover");
    QVERIFY2(QRegularExpression("^Recover unsaved changes to TEAM\\.008 from \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\?$")
                 .match(question)
                 .hasMatch(),
             qPrintable(question));
    QCOMPARE(window_->sourcePath(), teamFile_);
    QCOMPARE(Status(), QString("Unsaved changes in TEAM.008"));
    QVERIFY(Find<QAction>(window_.get(), "mnuUndo")->isEnabled());
    QCOMPARE(ReadFile(teamFile_), opened_);
    QVERIFY(window_->SaveTeamFile());
    COMPARE_FILES(ReadFile(teamFile_), expected);
    QVERIFY(!QFileInfo::exists(Journal()));
  }

  // The recovered steps are the user's: undone one by one down to the file
  // as it was opened.
  void recoveredStepsAreUndoable() {
    QProcess editor;
    EditInProcessAndEnd(SIGKILL, editor);
    StartAgainAnswering("Recover");
    QAction* undo = Find<QAction>(window_.get(), "mnuUndo");
    int steps = 0;
    for (; undo->isEnabled() && steps < 10; ++steps) undo->trigger();
    QCOMPARE(steps, 3);
    QVERIFY(!Status().startsWith("Unsaved"));
    QVERIFY(!QFileInfo::exists(Journal()));
  }

  void discardLeavesTheFileAndRemovesTheJournal() {
    QProcess editor;
    EditInProcessAndEnd(SIGKILL, editor);
    StartAgainAnswering("Discard");
    QCOMPARE(ReadFile(teamFile_), opened_);
    QVERIFY(!QFileInfo::exists(Journal()));
    QVERIFY(window_->sourcePath().isEmpty());
    window_.reset();
    // Nothing is asked at the start after.
    AppInfo::SetProgramFolder(program_);
    frmMain again;
    again.show();
    again.OfferRecovery();
  }

  void aJournalWhoseFileChangedIsRecoveredOnACopyBesideIt() {
    const QByteArray expected = SavedWithoutKill();
    QProcess editor;
    EditInProcessAndEnd(SIGKILL, editor);
    // Another program writes the file meanwhile.
    const drib::Bytes other = drib::demo::MakeTeamFileBytes(8, 2, 77);
    const QByteArray changed(reinterpret_cast<const char*>(other.data()), static_cast<qsizetype>(other.size()));
    {
      QFile file(teamFile_);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(changed);
    }
    const QString question = StartAgainAnswering("Recover");
    QVERIFY2(question.contains("TEAM.008.recovered"), qPrintable(question));
    QCOMPARE(window_->sourcePath(), teamFile_ + ".recovered");
    QCOMPARE(Status(), QString("Unsaved changes in TEAM.008.recovered"));
    QVERIFY(window_->SaveTeamFile());
    QCOMPARE(ReadFile(teamFile_), changed);
    COMPARE_FILES(ReadFile(teamFile_ + ".recovered"), expected);
    QVERIFY(!QFileInfo::exists(Journal()));
  }

  void aDamagedJournalIsToldAndKeptAsideNotOffered() {
    {
      QFile journal(Journal());
      QVERIFY(journal.open(QIODevice::WriteOnly));
      journal.write("DRIBJNL1 and then nothing sound");
    }
    const QString question = StartAgainAnswering("OK");
    QVERIFY2(question.startsWith("Could not read the recovery journal"), qPrintable(question));
    QVERIFY(!QFileInfo::exists(Journal()));
    QVERIFY(QFileInfo::exists(Journal() + ".recovered"));
    QVERIFY(window_->sourcePath().isEmpty());
  }

  // An editor still running keeps its journal: another one started beside it
  // neither offers nor touches it, and keeps a journal of its own.
  void theJournalOfARunningEditorIsNotOffered() {
    QProcess editor;
    StartEditing(editor);
    const QByteArray journal = ReadFile(Journal());
    AppInfo::SetProgramFolder(program_);
    window_ = std::make_unique<frmMain>();
    window_->show();
    window_->OfferRecovery();  // no question
    window_->LoadTeamFile(teamFile_, false);
    gridtest::TypeOver(Find<QLineEdit>(window_.get(), "txtCoach"), "SECOND EDITOR");
    QCOMPARE(ReadFile(Journal()), journal);
    QVERIFY(QFileInfo::exists(program_ + "/recovery-2.journal"));
    QVERIFY(editor.processId() > 0);
    ::kill(static_cast<pid_t>(editor.processId()), SIGKILL);
    QVERIFY(editor.waitForFinished(30000));
  }

  void noJournalAsksNothing() {
    AppInfo::SetProgramFolder(program_);
    window_ = std::make_unique<frmMain>();
    window_->show();
    window_->OfferRecovery();
    QVERIFY(window_->sourcePath().isEmpty());
  }

  // A desktop ending the session sends SIGTERM; a closed terminal SIGHUP.
  // The editor closes through its event loop, asking nothing, and the edits
  // wait in the journal.
  // Also while the save question of a close is on show, with nobody to answer it.
  void aSignalToEndClosesTheEditorAndKeepsTheEdits_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("asking");
    QTest::newRow("SIGTERM") << SIGTERM << false;
    QTest::newRow("SIGHUP") << SIGHUP << false;
    QTest::newRow("SIGTERM during the save question") << SIGTERM << true;
  }
  void aSignalToEndClosesTheEditorAndKeepsTheEdits() {
    QFETCH(int, signal);
    QFETCH(bool, asking);
    const QByteArray expected = SavedWithoutKill();
    QProcess editor;
    EditInProcessAndEnd(signal, editor, asking);
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), 0);
    // The close ran: the settings were written.
    QVERIFY(QFileInfo::exists(program_ + "/config.ini"));
    QCOMPARE(ReadFile(teamFile_), opened_);
    StartAgainAnswering("Recover");
    QVERIFY(window_->SaveTeamFile());
    COMPARE_FILES(ReadFile(teamFile_), expected);
  }
};

QTEST_MAIN(TestRecovery)
#include "tst_Recovery.moc"
