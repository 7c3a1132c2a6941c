#pragma once

#include <chrono>
#include <functional>

class QWidget;

// Builds the main window; its constructor runs the initialisation that fills
// its lists. The caller keeps ownership of the window.
using MainWindowFactory = std::function<QWidget*()>;

// How long the splash stays alone on screen before the checks.
inline constexpr std::chrono::milliseconds kSplashPause{500};

// Shows the splash window and lets it paint, then checks the side files of
// the program folder: without kitsO.bmp, or with one that is no kit sheet, it
// shows an error message once `splashPause` has passed and returns false (the
// program must end); otherwise it keeps the sheet for the run, creates the
// players folder if missing, builds the main window while the splash stays on
// show, and once the pause has passed shows the main window, closes the
// splash and returns true. Runs its own event loops, so call it before
// QApplication::exec. The program always pauses kSplashPause; the start-up
// benchmark also times it without the pause.
bool StartUp(const MainWindowFactory& createMainWindow, std::chrono::milliseconds splashPause = kSplashPause);
