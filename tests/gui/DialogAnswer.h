#pragma once

// Answers modal dialogs as a user would, without racing them.
//
// A test arms an expectation for the kind of dialog it waits for (a message
// box, a file dialog, an input dialog, any dialog) before the command that
// opens it. One watcher polls the visible modal dialogs and hands each new
// one to the oldest pending expectation of its kind. A dialog that is closing
// (hidden, or already handed to an answer) is never taken again. A modal
// dialog that no pending expectation wants is closed and reported, and an
// expectation whose dialog does not come within its time limit is dropped and
// reported: a wrong expectation fails the test, it never leaves a dialog open
// and never blocks the test in that dialog's event loop.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace guitest {

struct MessageSeen {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// How long an expectation waits for its dialog before it gives up.
constexpr int kDialogWaitMs = 15000;

// What became of one expectation; `failure` is empty while all is well.
struct DialogExpectation {
  const char* kind = "";
  std::function<bool(QDialog*)> accepts;
  std::function<void(QDialog*)> answer;
  QDeadlineTimer deadline;
  bool answered = false;
  QString failure;
};
using ExpectationHandle = std::shared_ptr<DialogExpectation>;

// Where failures go: the running test by default; the helpers' own tests
// replace it to assert that a failure is reported.
using FailureSink = std::function<void(const QString&)>;

class DialogWatcher {
 public:
  static DialogWatcher& Instance() {
    static DialogWatcher watcher;
    return watcher;
  }

  ExpectationHandle Expect(const char* kind, std::function<bool(QDialog*)> accepts,
                           std::function<void(QDialog*)> answer, int waitMs = kDialogWaitMs) {
    auto expectation = std::make_shared<DialogExpectation>();
    expectation->kind = kind;
    expectation->accepts = std::move(accepts);
    expectation->answer = std::move(answer);
    expectation->deadline = QDeadlineTimer(waitMs);
    pending_.push_back(expectation);
    return expectation;
  }

  void SetFailureSink(FailureSink sink) { sink_ = std::move(sink); }
  void ResetFailureSink() { sink_ = DefaultSink; }
  bool Idle() const { return pending_.empty(); }

  // Ends a test: reports what is still pending and closes what is open.
  void Finish() {
    for (const auto& expectation : pending_) Fail(expectation, "was still waiting when the test ended");
    pending_.clear();
    CloseUnexpectedDialogs();
  }

 private:
  DialogWatcher() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    ResetFailureSink();
    // Runs from the first use on, so that a dialog nobody expects is closed
    // too, instead of blocking the test.
    timer_.start();
  }

  static void DefaultSink(const QString& message) {
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
  }

  bool IsHandled(QDialog* dialog) const {
    return std::any_of(handled_.begin(), handled_.end(), [dialog](const QPointer<QDialog>& d) { return d == dialog; });
  }

  // The first open modal dialog that nobody is answering yet. A progress
  // dialog asks nothing: the work that shows it closes it, and whether it
  // shows at all depends on how long the work takes.
  QDialog* NextNewDialog() const {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QDialog*>(widget);
      if (dialog && dialog->isVisible() && dialog->isModal() && !IsHandled(dialog) &&
          !qobject_cast<QProgressDialog*>(dialog))
        return dialog;
    }
    return nullptr;
  }

  void Fail(const ExpectationHandle& expectation, const QString& why) {
    expectation->failure = QString("expected a %1: %2").arg(expectation->kind, why);
    sink_(expectation->failure);
  }

  // One dialog a tick: an answer may open a nested event loop that polls
  // again, so nothing is held across it.
  void Poll() {
    PruneHandled();
    if (QDialog* dialog = NextNewDialog()) {
      auto match = std::find_if(pending_.begin(), pending_.end(),
                                [dialog](const ExpectationHandle& e) { return e->accepts(dialog); });
      if (match == pending_.end()) {
        CloseUnexpected(dialog);
      } else {
        ExpectationHandle expectation = *match;
        pending_.erase(match);
        Answer(expectation, dialog);
      }
      return;
    }
    auto expired = std::partition(pending_.begin(), pending_.end(),
                                  [](const ExpectationHandle& e) { return !e->deadline.hasExpired(); });
    std::vector<ExpectationHandle> late(expired, pending_.end());
    pending_.erase(expired, pending_.end());
    for (const auto& expectation : late) Fail(expectation, "none came in time");
  }

  void Answer(const ExpectationHandle& expectation, QDialog* dialog) {
    handled_.push_back(dialog);
    QPointer<QDialog> guard(dialog);
    expectation->answered = true;
    expectation->answer(dialog);
    // An answer whose checks failed before its closing step leaves the dialog
    // open: cancel it so that the test goes on.
    if (guard && guard->isVisible()) Close(guard);
  }

  // Closes as a user would with the window's close button (a message box
  // answers with its escape button), or cancels when that is refused.
  static void Close(QDialog* dialog) {
    QPointer<QDialog> guard(dialog);
    dialog->close();
    if (guard && guard->isVisible()) guard->reject();
  }

  void CloseUnexpected(QDialog* dialog) {
    handled_.push_back(dialog);
    const QString what = QString("an unexpected %1 \"%2\" was open and has been closed")
                             .arg(dialog->metaObject()->className(), DescribeText(dialog));
    Close(dialog);
    sink_(what);
  }

  void CloseUnexpectedDialogs() {
    while (QDialog* dialog = NextNewDialog()) CloseUnexpected(dialog);
  }

  static QString DescribeText(QDialog* dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) return box->text();
    return dialog->windowTitle();
  }

  // A dialog is closing until it is hidden; shown again later, it is new.
  void PruneHandled() {
    handled_.erase(std::remove_if(handled_.begin(), handled_.end(),
                                  [](const QPointer<QDialog>& d) { return d.isNull() || !d->isVisible(); }),
                   handled_.end());
  }

  QTimer timer_;
  std::deque<ExpectationHandle> pending_;
  std::vector<QPointer<QDialog>> handled_;  // answered or closing
  FailureSink sink_;
};

template <class Dialog>
ExpectationHandle AnswerNext(const char* kind, std::function<void(Dialog*)> answer, int waitMs = kDialogWaitMs) {
  return DialogWatcher::Instance().Expect(
      kind, [](QDialog* dialog) { return qobject_cast<Dialog*>(dialog) != nullptr; },
      [answer](QDialog* dialog) { answer(qobject_cast<Dialog*>(dialog)); }, waitMs);
}

inline ExpectationHandle AnswerMessageBox(std::function<void(QMessageBox*)> answer, int waitMs = kDialogWaitMs) {
  return AnswerNext<QMessageBox>("message box", std::move(answer), waitMs);
}
inline ExpectationHandle AnswerFileDialog(std::function<void(QFileDialog*)> answer) {
  return AnswerNext<QFileDialog>("file dialog", std::move(answer));
}
inline ExpectationHandle AnswerInputDialog(std::function<void(QInputDialog*)> answer) {
  return AnswerNext<QInputDialog>("input dialog", std::move(answer));
}
// Any modal dialog: a window of the program's own such as the folder dialog.
inline ExpectationHandle AnswerDialog(std::function<void(QDialog*)> answer) {
  return AnswerNext<QDialog>("dialog", std::move(answer));
}

// For a test's cleanup(): what a test expected and never saw fails it, and no
// dialog stays open for the next test.
inline void FinishDialogs() { DialogWatcher::Instance().Finish(); }

// The text as the user reads it: without the invisible word joiners that
// keep file names whole on a line.
inline QString ShownText(const QMessageBox* box) { return QString(box->text()).remove(QChar(0x2060)); }

inline void Record(QMessageBox* box, QList<MessageSeen>* seen) {
  if (seen) seen->append({box->windowTitle(), ShownText(box), box->icon()});
}

// Presses `button` on the next message box, recording what it said.
inline ExpectationHandle AnswerNextMessage(QMessageBox::StandardButton button, QList<MessageSeen>* seen = nullptr) {
  return AnswerMessageBox([button, seen](QMessageBox* box) {
    Record(box, seen);
    QAbstractButton* press = box->button(button);
    QVERIFY2(press, "the message box has no such button");
    press->click();
  });
}

// Answers the next `count` message boxes with OK, recording them.
inline void AcknowledgeMessages(int count, QList<MessageSeen>* seen) {
  for (int i = 0; i < count; ++i) AnswerNextMessage(QMessageBox::Ok, seen);
}

// Types `path` into the file dialog's name box and accepts, as a user would.
// (selectFile() depends on the dialog's folder listing, which is read in the
// background, and may give the folder instead of the file.)
inline void TypePathAndAccept(QFileDialog* files, const QString& path) {
  auto* name = files->findChild<QLineEdit*>("fileNameEdit");
  QVERIFY2(name, "the file dialog has no name box");
  name->setText(QDir::toNativeSeparators(path));
  QMetaObject::invokeMethod(files, "accept");
}

// Answers the next file dialog by choosing `path`.
inline ExpectationHandle ChooseFileInDialog(const QString& path) {
  return AnswerFileDialog([path](QFileDialog* files) { TypePathAndAccept(files, path); });
}

}  // namespace guitest
