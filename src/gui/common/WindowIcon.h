#pragma once

#include <QIcon>

// The icon of the main window, which its dialogs share.
QIcon MainWindowIcon();
