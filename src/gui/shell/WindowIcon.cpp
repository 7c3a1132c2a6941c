/*
 * Loads the window icon from the program's embedded Qt resources.
 */
#include "shell/WindowIcon.h"

QIcon MainWindowIcon() { return QIcon(QStringLiteral(":/pictures/icon.bmp")); }
