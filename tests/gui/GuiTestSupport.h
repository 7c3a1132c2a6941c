#pragma once

// Helpers for driving windows as a user would: answering the next modal
// dialog, finding named controls, a stand-in packer that records its calls.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace guitest {

struct MessageSeen {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Waits for the next modal dialog, hands it to `answer` and records a message box's contents.
inline void OnNextModal(std::function<void(QWidget*)> answer) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    timer->stop();
    timer->deleteLater();
    answer(modal);
  });
  timer->start();
}

inline void AnswerNextMessage(QMessageBox::StandardButton button, QList<MessageSeen>* seen = nullptr) {
  OnNextModal([button, seen](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY2(box, "expected a message box");
    if (seen) seen->append({box->windowTitle(), box->text(), box->icon()});
    box->button(button)->click();
  });
}

// Answers the next `count` message boxes with OK, recording them.
inline void AcknowledgeMessages(int count, QList<MessageSeen>* seen) {
  if (count <= 0) return;
  OnNextModal([count, seen](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY2(box, "expected a message box");
    seen->append({box->windowTitle(), box->text(), box->icon()});
    AcknowledgeMessages(count - 1, seen);
    box->button(QMessageBox::Ok)->click();
  });
}

template <class Widget>
Widget* Find(QObject* window, const QString& name) {
  auto* widget = window->findChild<Widget*>(name);
  if (!widget) qFatal("no control named %s", qPrintable(name));
  return widget;
}

// A packer that writes its working folder and each argument, one per line,
// to pp.log beside itself.
inline void InstallStandInPacker(const QString& programFolder) {
  const QString path = programFolder + "/pp";
  QFile script(path);
  script.open(QIODevice::WriteOnly);
  script.write("#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"$a\"; done; echo --; } >> \"$(dirname \"$0\")/pp.log\"\n");
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The packer calls recorded so far: each the working folder followed by the arguments.
inline QList<QStringList> PackerCalls(const QString& programFolder) {
  QFile log(programFolder + "/pp.log");
  QList<QStringList> calls;
  if (!log.open(QIODevice::ReadOnly)) return calls;
  QStringList call;
  for (const QString& line : QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts)) {
    if (line == "--") {
      calls << call;
      call.clear();
    } else {
      call << line;
    }
  }
  return calls;
}

inline QByteArray ReadFile(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

}  // namespace guitest
