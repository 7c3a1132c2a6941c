#pragma once

// Helpers for driving windows as a user would: answering modal dialogs,
// finding named controls, a stand-in packer that records its calls.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "DialogAnswer.h"

namespace guitest {

template <class Widget>
Widget* Find(QObject* window, const QString& name) {
  auto* widget = window->findChild<Widget*>(name);
  if (!widget) qFatal("no control named %s", qPrintable(name));
  return widget;
}

// Picks an entry of a list as a user does: opens the list, moves to the entry
// and presses Enter. Picking the entry already chosen is a pick as well.
inline void PickInList(QComboBox* list, int index) {
  list->showPopup();
  QAbstractItemView* view = list->view();
  view->setCurrentIndex(list->model()->index(index, list->modelColumn()));
  QTest::keyClick(view, Qt::Key_Return);
  // What the closing list left pending runs now, as the event loop runs it
  // once the pick's handler is done.
  QCoreApplication::processEvents();
  // The offscreen platform leaves the closed list's popup the active window;
  // on a desktop the window of the list gets it back.
  if (QApplication::activeWindow() != list->window()) QApplication::setActiveWindow(list->window());
}

// The progress dialog of work running over `window`, if any.
inline QProgressDialog* ProgressOf(QWidget* window) { return window->findChild<QProgressDialog*>(); }

// Runs `slot` each time pending events are let run (by work in progress that
// lets them run between its steps), until it returns true.
inline void AtEachEventPass(QObject* context, std::function<bool()> slot) {
  auto* timer = new QTimer(context);
  timer->setInterval(0);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, slot] {
    if (!slot()) return;
    timer->stop();
    timer->deleteLater();
  });
  timer->start();
}

// Where the editor looks for the packer in a program folder.
inline QString PackerPathIn(const QString& programFolder) {
#ifdef Q_OS_WIN
  return programFolder + "/pp.exe";
#else
  return programFolder + "/pp";
#endif
}

// Puts the stand-in packer built with the tests (StandInPacker.cpp) into a
// program folder under the packer's name: it writes its working folder and
// each argument, one per line, to pp.log beside itself.
inline void InstallStandInPacker(const QString& programFolder) {
  const QString path = PackerPathIn(programFolder);
  QFile::remove(path);
  if (!QFile::copy(DRIB_STAND_IN_PACKER, path)) qFatal("could not copy the stand-in packer to %s", qPrintable(path));
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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
      // The working folder as Qt writes paths.
      call << (call.isEmpty() ? QDir::fromNativeSeparators(line) : line);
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
