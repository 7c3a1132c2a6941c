// The dialog helpers themselves: they answer the dialog they wait for, never
// a closing one, and a wrong expectation fails without leaving a dialog open.
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QtTest>

#include "GuiTestSupport.h"

using namespace guitest;

// Tests of the dialog helpers themselves. Each test either arms answers before the dialog opens or
// collects the failures the watcher reports.
class TestDialogAnswer : public QObject {
  Q_OBJECT

  QStringList failures_;

  // Failures go to a list instead of the running test, so they can be asserted.
  void CollectFailures() {
    failures_.clear();
    // Failures are cleared first, and cleanup puts the default sink back after every test.
    DialogWatcher::Instance().SetFailureSink([this](const QString& why) { failures_ << why; });
  }

  // A parentless modal Yes/No question. When the watcher closes it without pressing a button, it
  // returns No, as the tests below expect.
  static QMessageBox::StandardButton AskQuestion() {
    return QMessageBox::question(nullptr, "Dribbledesk", "Go on?", QMessageBox::Yes | QMessageBox::No);
  }

 private slots:
  void cleanup() {
    FinishDialogs();
    DialogWatcher::Instance().ResetFailureSink();
    // Every test must end with no modal dialog left open, even the ones whose expectations fail.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  void aMessageBoxThatNeverComesFailsWithinItsTime() {
    CollectFailures();
    // The expectation waits 100 ms. The test polls for up to 10 s until it reports that no box
    // came.
    ExpectationHandle expectation = AnswerMessageBox([](QMessageBox* box) { box->accept(); }, 100);
    QVERIFY(QTest::qWaitFor([&] { return !expectation->failure.isEmpty(); }, 10000));
    QVERIFY(!expectation->answered);
    QCOMPARE(failures_, QStringList{"expected a message box: none came in time"});
    QVERIFY(DialogWatcher::Instance().Idle());
  }

  void anUnexpectedDialogIsClosedAndReported() {
    CollectFailures();
    ExpectationHandle fileExpected = AnswerFileDialog([](QFileDialog* files) { files->reject(); });
    // The watcher closes the message box it did not expect, so the call returns No. The file
    // dialog expectation stays pending until FinishDialogs reports it.
    const QMessageBox::StandardButton answer = AskQuestion();  // would block for ever if left open
    QCOMPARE(answer, QMessageBox::No);
    QCOMPARE(failures_.size(), 1);
    QVERIFY(failures_[0].contains("unexpected QMessageBox \"Go on?\""));
    QVERIFY(!fileExpected->answered);
    FinishDialogs();
    QCOMPARE(failures_.last(), QString("expected a file dialog: was still waiting when the test ended"));
  }

  void theClosingFileDialogIsNotTakenForTheMessageBox() {
    QTemporaryDir folder;
    const QString path = folder.filePath("chosen.txt");
    QList<MessageSeen> seen;
    ExpectationHandle file = ChooseFileInDialog(path);
    ExpectationHandle message = AnswerNextMessage(QMessageBox::Yes, &seen);
    QFileDialog dialog(nullptr, "Open File", folder.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The file dialog is accepted first; the message box answer must not be spent on that dialog
    // as it closes.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(AskQuestion(), QMessageBox::Yes);
    QVERIFY(file->answered && file->failure.isEmpty());
    QVERIFY(message->answered && message->failure.isEmpty());
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, QString("Go on?"));
  }

  // Two answers of one kind are used first-armed, first-used: No for the first question, then Yes.
  void expectationsOfOneKindAreAnsweredInTheOrderArmed() {
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::No, &seen);
    AnswerNextMessage(QMessageBox::Yes, &seen);
    QCOMPARE(AskQuestion(), QMessageBox::No);
    QCOMPARE(AskQuestion(), QMessageBox::Yes);
    QCOMPARE(seen.size(), 2);
  }

  void aProgressDialogIsLeftToItsWork() {
    CollectFailures();
    QProgressDialog progress("Writing", QString(), 0, 10);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.show();
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::Yes, &seen);
    // The open application-modal progress dialog is neither answered nor reported as unexpected.
    QCOMPARE(AskQuestion(), QMessageBox::Yes);  // polled while the progress dialog is open
    QVERIFY(progress.isVisible());
    QCOMPARE(failures_, QStringList());
    progress.close();
  }

  void anAnswerWhoseCheckFailsStillClosesItsDialog() {
    // The callback presses no button, yet the box is still closed, returning No, and the
    // expectation counts as answered.
    ExpectationHandle expectation = AnswerMessageBox([](QMessageBox*) { /* checks failed: no button pressed */ });
    QCOMPARE(AskQuestion(), QMessageBox::No);
    QVERIFY(expectation->answered);
  }
};

QTEST_MAIN(TestDialogAnswer)
#include "tst_DialogAnswer.moc"
