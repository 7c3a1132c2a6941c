#pragma once

// Answers every message box that a command under measure opens, as a user
// who reads it and presses its default button would, and keeps the text it
// showed: no box is ever left open.
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QStringList>

namespace benchsupport {

class MessageAnswer : public QObject {
 public:
  MessageAnswer() { qApp->installEventFilter(this); }
  ~MessageAnswer() override { qApp->removeEventFilter(this); }

  // The texts of the boxes answered since the last call.
  QStringList TakeSeen() { return std::exchange(seen_, {}); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        seen_ << box->text();
        // Once the box runs its own event loop.
        QMetaObject::invokeMethod(box, &QMessageBox::accept, Qt::QueuedConnection);
      }
    }
    return false;
  }

 private:
  QStringList seen_;
};

}  // namespace benchsupport
