#include "gui/shell/SystemClose.h"

#include <QGuiApplication>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

#include "gui/shell/frmMain.h"

#ifndef Q_OS_WIN
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The signal handler may do no more than write to a socket; the event loop
// reads the other end and closes the window (the self-pipe pattern).
int signalSockets[2] = {-1, -1};

extern "C" void WriteSignalByte(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
  errno = saved;
}

void CloseOnSignals(frmMain* window) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSockets) != 0) return;
  auto* notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, window);
  QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
    char byte = 0;
    [[maybe_unused]] const ssize_t read = ::read(signalSockets[1], &byte, 1);
    window->CloseForSystem();
  });
  struct sigaction action {};
  action.sa_handler = WriteSignalByte;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace
#endif

void CloseOnSystemRequest(frmMain* window) {
#ifndef Q_OS_WIN
  CloseOnSignals(window);
#endif
  // The session manager asks first, and ends the program after; nobody may
  // be there to answer a question then.
#if QT_CONFIG(sessionmanager)
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, window,
                   [window](QSessionManager&) { window->SessionEnding(); });
#endif
}
